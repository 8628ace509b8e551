#include "console/key_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "console/key_decoder.h"

namespace diofantina {

namespace {

// How long a lone Escape waits for the rest of a sequence that may follow.
constexpr int kSequenceWaitMs = 75;

// ---- Raw mode ----------------------------------------------------------
// The terminal is raw only while a key is awaited. The saved mode lives in
// file scope because the signal handlers below must be able to restore it.

int g_tty = -1;
termios g_saved{};
termios g_raw{};
volatile sig_atomic_t g_raw_active = 0;

void restore_saved_mode() {
  if (g_raw_active != 0) {
    tcsetattr(g_tty, TCSANOW, &g_saved);
  }
}

void on_fatal_signal(int sig) {
  const int saved_errno = errno;
  restore_saved_mode();
  // End the process by the same signal, as if it had never been caught; it
  // is delivered as soon as this handler returns.
  (void)signal(sig, SIG_DFL);
  (void)raise(sig);
  errno = saved_errno;
}

void on_stop_signal(int sig) {
  const int saved_errno = errno;
  restore_saved_mode();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  struct sigaction ours {};
  sigaction(sig, &dfl, &ours);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  (void)raise(sig);  // stops here until continued
  sigaction(sig, &ours, nullptr);
  errno = saved_errno;
}

void on_continue(int /*sig*/) {
  const int saved_errno = errno;
  if (g_raw_active != 0) {
    tcsetattr(g_tty, TCSANOW, &g_raw);
  }
  errno = saved_errno;
}

constexpr std::array<int, 6> kHandled = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGTSTP, SIGCONT};

class RawMode {
 public:
  explicit RawMode(int fd) {
    if (tcgetattr(fd, &g_saved) != 0) {
      return;
    }
    g_tty = fd;
    g_raw = g_saved;
    // No echo, no line editing, control keys as plain bytes; bytes unchanged,
    // so Enter is 13 and 8-bit characters arrive whole. Output is untouched.
    g_raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    g_raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    g_raw.c_cflag |= CS8;
    g_raw.c_cc[VMIN] = 1;
    g_raw.c_cc[VTIME] = 0;
    install_handlers();
    g_raw_active = 1;
    // TCSANOW keeps keys typed ahead; they are the answer being waited for.
    ok_ = tcsetattr(fd, TCSANOW, &g_raw) == 0;
  }
  ~RawMode() {
    if (g_tty < 0) {
      return;
    }
    restore_saved_mode();
    g_raw_active = 0;
    restore_handlers();
    g_tty = -1;
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }

 private:
  void install_handlers() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    for (const int sig : kHandled) {
      sigaddset(&sa.sa_mask, sig);
    }
    for (std::size_t i = 0; i < kHandled.size(); ++i) {
      const int sig = kHandled[i];
      sigaction(sig, nullptr, &previous_[i]);
      // A signal the caller chose to ignore (nohup, say) stays ignored.
      if (previous_[i].sa_handler == SIG_IGN) {
        continue;
      }
      if (sig == SIGCONT) {
        sa.sa_handler = on_continue;
      } else if (sig == SIGTSTP) {
        sa.sa_handler = on_stop_signal;
      } else {
        sa.sa_handler = on_fatal_signal;
      }
      sigaction(sig, &sa, nullptr);
    }
  }
  void restore_handlers() {
    for (std::size_t i = 0; i < kHandled.size(); ++i) {
      sigaction(kHandled[i], &previous_[i], nullptr);
    }
  }

  bool ok_ = false;
  std::array<struct sigaction, kHandled.size()> previous_{};
};

// ---- Reading -----------------------------------------------------------

long now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

TtyKeySource::~TtyKeySource() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

bool TtyKeySource::has_console() {
  if (!opened_) {
    opened_ = true;
    fd_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0 && isatty(fd_) == 0) {
      lose_console();
    }
  }
  return fd_ >= 0;
}

void TtyKeySource::lose_console() {
  if (fd_ >= 0) {
    close(fd_);
  }
  fd_ = -1;
  pending_len_ = 0;
}

// Reads one byte into pending_, waiting at most timeout_ms if it is not
// negative.
TtyKeySource::Wait TtyKeySource::next_byte(int timeout_ms) {
  if (timeout_ms >= 0) {
    const long deadline = now_ms() + timeout_ms;
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      const long left = deadline - now_ms();
      const int r = poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
      if (r > 0) {
        break;
      }
      if (r == 0) {
        return Wait::kTimeout;
      }
      if (errno != EINTR) {
        return Wait::kGone;
      }
    }
  }
  // One byte at a time: whatever follows the key stays in the terminal for
  // whoever reads next, standard input included.
  unsigned char c = 0;
  for (;;) {
    const ssize_t n = read(fd_, &c, 1);
    if (n == 1) {
      pending_[pending_len_++] = c;
      return Wait::kByte;
    }
    if (n < 0 && errno == EINTR) {
      continue;
    }
    return Wait::kGone;  // end of file or EIO: the terminal hung up
  }
}

Key TtyKeySource::read_key() {
  const Key key = read_key_in_raw_mode();
  if (key.kind == Key::Kind::kLost) {
    lose_console();  // only now: the mode was restored through it first
  }
  return key;
}

Key TtyKeySource::read_key_in_raw_mode() {
  constexpr Key kLost{Key::Kind::kLost, 0};
  const RawMode raw(fd_);
  if (!raw.ok()) {
    return kLost;
  }
  for (;;) {
    if (pending_len_ == 0 && next_byte(-1) == Wait::kGone) {
      return kLost;
    }
    Decoded d = decode_key({pending_.data(), pending_len_}, false);
    if (d.kind == Decoded::Kind::kNeedMore) {
      const Wait w = pending_len_ < pending_.size() ? next_byte(kSequenceWaitMs) : Wait::kTimeout;
      if (w == Wait::kGone) {
        return kLost;
      }
      if (w == Wait::kByte) {
        continue;
      }
      d = decode_key({pending_.data(), pending_len_}, true);
    }
    pending_len_ -= d.used;
    std::memmove(pending_.data(), pending_.data() + d.used, pending_len_);
    if (d.kind == Decoded::Kind::kKey) {
      return {Key::Kind::kCode, d.code};
    }
  }
}

}  // namespace diofantina
