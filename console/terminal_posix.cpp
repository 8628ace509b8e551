#include "console/terminal_posix.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "console/fd_io.h"
#include "console/line_end.h"

namespace diofantina {

namespace {

// ---- Signals -----------------------------------------------------------
// While the key is awaited the terminal is raw, so every signal that would
// end or stop the program is caught, to put the user's mode back first. With
// standard output a terminal, those that would end it are caught for the
// whole run, to end the program's line first (line_end.h).

// Every signal whose default action ends the process (KILL cannot be caught);
// the real-time signals are added at run time.
constexpr int kEnding[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};
constexpr int kStopping[] = {SIGTSTP, SIGTTIN, SIGTTOU};

template <typename F>
void for_each_ending(F f) {
  for (const int sig : kEnding) {
    f(sig);
  }
#ifdef SIGRTMIN
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    f(sig);
  }
#endif
}

template <typename F>
void for_each_handled(F f) {
  for_each_ending(f);
  for (const int sig : kStopping) {
    f(sig);
  }
  f(SIGCONT);
}

int g_tty = -1;
termios g_saved{};
termios g_raw{};
// The one rule: set exactly while the terminal is in g_raw. Changed only with
// the handled signals blocked, or by a handler, which runs with them blocked.
volatile sig_atomic_t g_raw_active = 0;
// A self-pipe: a handler that took the terminal out of raw mode, or saw the
// program continued, wakes the key wait, which takes raw mode again.
int g_wake[2] = {-1, -1};

// The handled signals but the terminal's own stops for background jobs, so
// that a mode change from the background still stops as it should.
sigset_t blocked_during_changes() {
  sigset_t set;
  sigemptyset(&set);
  for_each_handled([&set](int sig) {
    if (sig != SIGTTIN && sig != SIGTTOU) {
      sigaddset(&set, sig);
    }
  });
  return set;
}

bool in_foreground() {
  return tcgetpgrp(g_tty) == getpgrp();
}

// From a handler: the user's mode back, unless another job owns the terminal
// now (its mode is not ours to touch, and touching it would stop us).
void restore_from_handler() {
  if (g_raw_active != 0 && in_foreground() && tcsetattr(g_tty, TCSANOW, &g_saved) == 0) {
    g_raw_active = 0;
  }
}

void wake_key_wait() {
  const char c = 0;
  (void)write(g_wake[1], &c, 1);  // a full pipe already holds a wake-up
}

void on_ending_signal(int sig) {
  restore_from_handler();
  // After a job that SIGINT ended the shell writes a line break of its own:
  // one more here would leave an empty line.
  if (sig != SIGINT) {
    end_line();
  }
  // End by the same signal, as if it had never been caught: it is delivered
  // as soon as this handler returns.
  (void)signal(sig, SIG_DFL);
  (void)raise(sig);
}

void on_stop_signal(int sig) {
  const int saved_errno = errno;
  restore_from_handler();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  struct sigaction ours {};
  sigaction(sig, &dfl, &ours);
  // Raised while still blocked, so that it merges with any stop that came
  // since this handler began: unblocked, they stop the program once, and
  // 'fg' brings it back once. Stops here until continued; in an orphaned
  // group (the program leads its session) the kernel discards the stop.
  (void)raise(sig);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  sigaction(sig, &ours, nullptr);
  wake_key_wait();
  errno = saved_errno;
}

void on_continue(int /*sig*/) {
  const int saved_errno = errno;
  wake_key_wait();
  errno = saved_errno;
}

using Handler = void (*)(int);

Handler handler_for(int sig) {
  if (sig == SIGCONT) {
    return on_continue;
  }
  const bool stops =
      std::find(std::begin(kStopping), std::end(kStopping), sig) != std::end(kStopping);
  return stops ? on_stop_signal : on_ending_signal;
}

// The dispositions found when the wait began, put back when it ends.
struct sigaction* previous_dispositions() {
  static struct sigaction saved[NSIG];
  return saved;
}

// A signal the caller ignores (nohup, say) stays ignored.
void catch_signals() {
  struct sigaction sa {};
  sa.sa_mask = blocked_during_changes();
  sa.sa_flags = SA_RESTART;
  for_each_handled([&sa](int sig) {
    sigaction(sig, nullptr, &previous_dispositions()[sig]);
    if (previous_dispositions()[sig].sa_handler == SIG_IGN) {
      return;
    }
    sa.sa_handler = handler_for(sig);
    sigaction(sig, &sa, nullptr);
  });
}

void restore_dispositions() {
  for_each_handled([](int sig) { sigaction(sig, &previous_dispositions()[sig], nullptr); });
}

// Blocks the handled signals for its lifetime.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    const sigset_t set = blocked_during_changes();
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t old_{};
};

// ---- Raw mode ----------------------------------------------------------

bool set_mode(const termios& mode) {
  while (tcsetattr(g_tty, TCSANOW, &mode) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// No echo, no line editing, control keys as plain bytes; bytes unchanged, so
// Enter is 13 and 8-bit characters arrive whole. Output is untouched.
termios raw_from(termios mode) {
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  mode.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

// A job may change the terminal's mode in the foreground, or in the
// background if the caller lets it (SIGTTOU ignored). Otherwise it waits for
// the shell's 'fg': tcdrain changes nothing, but from the background it stops
// the job until then, and it fails when no shell can bring the job back (an
// orphaned group) or the terminal has gone.
bool wait_for_the_terminal() {
  for (;;) {
    if (in_foreground()) {
      return true;
    }
    if (tcdrain(g_tty) == 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

// Takes raw mode, or takes it again after a stop. The user's mode is saved
// only once the terminal is the job's, so that it is not the shell's.
bool enter_raw_mode() {
  if (!wait_for_the_terminal()) {
    return false;
  }
  const SignalsBlocked blocked;
  if (g_raw_active == 0) {
    if (tcgetattr(g_tty, &g_saved) != 0) {
      return false;
    }
    g_raw = raw_from(g_saved);
  }
  // TCSANOW keeps keys typed ahead; they are the answer being waited for.
  if (!set_mode(g_raw)) {
    return false;
  }
  g_raw_active = 1;
  return true;
}

void leave_raw_mode() {
  const SignalsBlocked blocked;
  if (g_raw_active != 0) {
    (void)set_mode(g_saved);  // may fail if the terminal has gone
    g_raw_active = 0;
  }
}

// ---- The wake-up pipe --------------------------------------------------

bool open_wake_pipe() {
  if (g_wake[0] >= 0) {
    return true;
  }
  if (pipe(g_wake) != 0) {
    return false;
  }
  for (const int fd : g_wake) {
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  return true;
}

void drain_wake_pipe() {
  char buf[64];
  while (read(g_wake[0], buf, sizeof buf) > 0) {
  }
}

}  // namespace

// ---- The whole run -----------------------------------------------------

// Defined here for line_end.h, with the handler that the key wait shares: a
// signal then puts the mode back, if it is raw, and ends the line.
void end_line_before_termination() {
  if (!is_terminal(kStandardOutput)) {
    return;
  }
  struct sigaction sa {};
  sa.sa_mask = blocked_during_changes();
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = on_ending_signal;
  for_each_ending([&sa](int sig) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
      sigaction(sig, &sa, nullptr);
    }
  });
}

// ---- The terminal ------------------------------------------------------

bool open_terminal() {
  if (g_tty < 0) {
    // Non-blocking: a byte that poll announced but someone else read must
    // not leave the key wait stuck in read.
    g_tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (g_tty >= 0 && (isatty(g_tty) == 0 || !open_wake_pipe())) {
      close_terminal();
    }
  }
  return g_tty >= 0;
}

int terminal_fd() {
  return g_tty;
}

void close_terminal() {
  if (g_tty >= 0) {
    close(g_tty);
  }
  g_tty = -1;
}

int terminal_wake_fd() {
  return g_wake[0];
}

RawMode::RawMode() {
  catch_signals();
  drain_wake_pipe();
  taken_ = enter_raw_mode();
}

RawMode::~RawMode() {
  leave_raw_mode();
  restore_dispositions();
}

bool RawMode::take_again() {
  drain_wake_pipe();
  taken_ = enter_raw_mode();
  return taken_;
}

}  // namespace diofantina
