#include "program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

namespace diofantina::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The program's path, then `args`, as execv takes them. Made before fork, so
// that the child allocates nothing.
class ArgumentVector {
 public:
  explicit ArgumentVector(const std::vector<std::string>& args) : strings_{DIOFANTINA_BIN} {
    strings_.insert(strings_.end(), args.begin(), args.end());
    for (std::string& s : strings_) {
      pointers_.push_back(s.data());
    }
    pointers_.push_back(nullptr);
  }
  [[nodiscard]] char* const* get() const { return pointers_.data(); }

 private:
  std::vector<std::string> strings_;
  std::vector<char*> pointers_;
};

void exec_program(const ArgumentVector& argv) {
  execv(DIOFANTINA_BIN, argv.get());
  _exit(127);
}

// Polls `done` every 2 ms until it holds or the time runs out; at least once.
template <typename Predicate>
bool eventually(int timeout_ms, Predicate done) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (done()) {
      return true;
    }
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

long cpu_time_ms(const rusage& ru) {
  return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000 +
         (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000;
}

int encode(int st) {
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

// Appends to `out` what `fd` gives until `text` appears after `matched`, the
// end of the data, or the time runs out.
bool read_until(int fd, std::string& out, std::size_t& matched, std::string_view text,
                int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const std::size_t at = out.find(text, matched);
    if (!text.empty() && at != std::string::npos) {
      matched = at + text.size();
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) {
      continue;
    }
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) {
        continue;
      }
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// Appends what each descriptor gives to its string until both have ended
// or the time runs out.
void read_both(int fd1, std::string& out1, int fd2, std::string& out2, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  pollfd p[2] = {{fd1, POLLIN, 0}, {fd2, POLLIN, 0}};
  std::string* const into[2] = {&out1, &out2};
  while (p[0].fd >= 0 || p[1].fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      return;
    }
    if (poll(p, 2, static_cast<int>(left)) <= 0) {
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (p[i].fd < 0 || p[i].revents == 0) {
        continue;
      }
      char buf[4096];
      const ssize_t n = read(p[i].fd, buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        p[i].fd = -1;  // ended: poll skips it from now on
      }
    }
  }
}

// In a batch's child: one end of a new pseudo-terminal, the other closed,
// so that it has hung up.
int hung_up_pty(bool master_end) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    _exit(126);
  }
  close(master_end ? slave : master);
  return master_end ? master : slave;
}

// In a batch's child: standard input as `kind` says, `pipe` for kPipe.
void redirect_stdin(Stdin kind, int pipe) {
  switch (kind) {
    case Stdin::kPipe:
      dup2(pipe, STDIN_FILENO);
      break;
    case Stdin::kDirectory:
      dup2(open("/", O_RDONLY), STDIN_FILENO);
      break;
    case Stdin::kClosed:
      close(STDIN_FILENO);
      break;
    case Stdin::kHungUpPty:
      dup2(hung_up_pty(/*master_end=*/true), STDIN_FILENO);
      break;
  }
}

// In a batch's child: standard output as `kind` says, `pipe` for kPipe.
void redirect_stdout(Stdout kind, int pipe) {
  switch (kind) {
    case Stdout::kPipe:
      dup2(pipe, STDOUT_FILENO);
      break;
    case Stdout::kClosed:
      close(STDOUT_FILENO);
      break;
    case Stdout::kReadOnly:
      dup2(open("/dev/null", O_RDONLY), STDOUT_FILENO);
      break;
    case Stdout::kHungUpPty:
      dup2(hung_up_pty(/*master_end=*/false), STDOUT_FILENO);
      break;
    case Stdout::kUnconnectedSocket:
      dup2(socket(AF_UNIX, SOCK_STREAM, 0), STDOUT_FILENO);
      break;
  }
}

}  // namespace

int wait_status(pid_t pid, int timeout_ms, long* cpu_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  int st = 0;
  for (;;) {
    rusage ru{};
    const pid_t r = wait4(pid, &st, WNOHANG, &ru);
    if (r == pid) {
      if (cpu_ms != nullptr) {
        *cpu_ms = cpu_time_ms(ru);
      }
      return encode(st);
    }
    if (r < 0) {
      return -1;
    }
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &st, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// ---- Batch -------------------------------------------------------------

BatchProgram::BatchProgram(const BatchOptions& options) {
  const ArgumentVector argv(options.args);
  int in[2];
  int out[2];
  int err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    setsid();  // no controlling terminal, as under cron or CI
    if (options.ignore_sigpipe) {
      (void)signal(SIGPIPE, SIG_IGN);
    }
    redirect_stdin(options.stdin_kind, in[0]);
    if (options.file_size_limit >= 0) {
      const auto limit = static_cast<rlim_t>(options.file_size_limit);
      const rlimit size{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size);
      (void)signal(SIGXFSZ, SIG_IGN);
    }
    if (options.stdout_path != nullptr) {
      const int fd = open(options.stdout_path, O_WRONLY);
      dup2(fd, STDOUT_FILENO);
    } else {
      redirect_stdout(options.stdout_kind, out[1]);
    }
    dup2(err[1], STDERR_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
      close(fd);
    }
    exec_program(argv);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
}

BatchProgram::~BatchProgram() {
  close_input();
  close_output();
  if (err_ >= 0) {
    close(err_);
  }
  if (pid_ > 0) {
    wait_status(pid_, 0);
  }
}

// NOLINTNEXTLINE(readability-make-member-function-const): writes to the program
void BatchProgram::send(std::string_view bytes) {
  const auto old = signal(SIGPIPE, SIG_IGN);
  while (!bytes.empty()) {
    const ssize_t n = write(in_, bytes.data(), bytes.size());
    if (n <= 0) {
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  (void)signal(SIGPIPE, old);
}

void BatchProgram::close_input() {
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
}

void BatchProgram::close_output() {
  if (out_ >= 0) {
    close(out_);
    out_ = -1;
  }
}

bool BatchProgram::expect(std::string_view text, int timeout_ms) {
  return read_until(out_, out, matched_, text, timeout_ms);
}

const std::string& BatchProgram::read_all(int timeout_ms) {
  read_both(out_, out, err_, err, timeout_ms);
  return out;
}

int BatchProgram::wait(int timeout_ms) {
  const int st = wait_status(pid_, timeout_ms, &cpu_ms);
  pid_ = -1;
  return st;
}

Finished run_batch(std::string_view input, const std::vector<std::string>& args) {
  BatchProgram p({.args = args});
  // A writer thread, so that a large input cannot fill both pipes at once.
  std::thread writer([&] {
    p.send(input);
    p.close_input();
  });
  p.read_all();
  writer.join();
  const int status = p.wait();
  return {p.out, status, p.cpu_ms, p.err};
}

// ---- Pseudo-terminal ---------------------------------------------------

namespace {

// In the child, before the program starts: the dispositions asked for, and
// no core files from the signals that would write them.
void prepare_child(const PtyOptions& options) {
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  for (const int sig : options.ignored) {
    (void)signal(sig, SIG_IGN);
  }
}

void redirect_to(int slave, const PtyOptions& options) {
  const int in = options.stdin_path != nullptr ? open(options.stdin_path, O_RDONLY) : slave;
  dup2(in, STDIN_FILENO);
  if (options.close_stdout) {
    close(STDOUT_FILENO);
  } else if (options.stdout_path != nullptr) {
    dup2(open(options.stdout_path, O_WRONLY | O_TRUNC), STDOUT_FILENO);
  } else {
    dup2(slave, STDOUT_FILENO);
  }
  dup2(slave, STDERR_FILENO);
}

}  // namespace

PtyProgram::PtyProgram(const PtyOptions& options) {
  const ArgumentVector argv(options.args);
  if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
    return;
  }
  tcgetattr(slave_, &initial_mode);
  if (options.job == PtyOptions::Job::kSessionLeader) {
    program_ = fork();
    if (program_ == 0) {
      close(master_);
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      prepare_child(options);
      redirect_to(slave_, options);
      close(slave_);
      exec_program(argv);
    }
    return;
  }
  int info[2];
  int command[2];
  if (pipe(info) != 0 || pipe(command) != 0) {
    return;
  }
  leader_ = fork();
  if (leader_ == 0) {
    // The session leader owns the terminal and waits; the program runs in a
    // process group of its own that is not orphaned, as under a shell.
    close(master_);  // the test alone holds it, so that closing it hangs up
    close(info[0]);
    close(command[1]);
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    int go[2];
    if (pipe(go) != 0) {
      _exit(126);
    }
    const pid_t child = fork();
    if (child == 0) {
      setpgid(0, 0);
      char c;
      if (read(go[0], &c, 1) != 1) {
        _exit(126);
      }
      prepare_child(options);
      redirect_to(slave_, options);
      for (const int fd : {slave_, info[1], command[0], go[0], go[1]}) {
        close(fd);
      }
      exec_program(argv);
    }
    // A hang-up must not take the leader before it reports the program's end,
    // and handing the terminal on must not stop it.
    (void)signal(SIGHUP, SIG_IGN);
    (void)signal(SIGTTOU, SIG_IGN);
    setpgid(child, child);
    if (options.job == PtyOptions::Job::kForeground) {
      tcsetpgrp(slave_, child);
    }
    if (write(go[1], "g", 1) != 1 || write(info[1], &child, sizeof child) != sizeof child) {
      _exit(126);
    }
    int st = 0;
    rusage ru{};
    for (;;) {
      pollfd p{command[0], POLLIN, 0};
      char c = 0;
      if (poll(&p, 1, 2) > 0 && read(command[0], &c, 1) == 1) {
        tcsetpgrp(slave_, c == 'f' ? child : getpgrp());
        kill(-child, SIGCONT);
      }
      const pid_t r = wait4(child, &st, WNOHANG, &ru);
      if (r == child || (r < 0 && errno != EINTR)) {
        break;
      }
    }
    const long cpu = cpu_time_ms(ru);
    if (write(info[1], &cpu, sizeof cpu) != sizeof cpu) {
      _exit(126);
    }
    _exit(encode(st));
  }
  close(info[1]);
  close(command[0]);
  info_ = info[0];
  command_ = command[1];
  if (read(info_, &program_, sizeof program_) != sizeof program_) {
    program_ = -1;
  }
}

PtyProgram::~PtyProgram() {
  if (program_ > 0) {
    kill(program_, SIGKILL);
  }
  if (leader_ > 0) {
    wait_status(leader_, 2000);
  } else if (program_ > 0) {
    wait_status(program_, 2000);
  }
  if (master_ >= 0) {
    close(master_);
  }
  close(slave_);
  close(info_);
  close(command_);
}

// NOLINTNEXTLINE(readability-make-member-function-const): writes to the program
void PtyProgram::send(std::string_view bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("write to pty");
  }
}

bool PtyProgram::expect(std::string_view text, int timeout_ms) {
  return read_until(master_, out, matched_, text, timeout_ms);
}

void PtyProgram::read_rest(int quiet_ms) {
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, quiet_ms) <= 0) {
      return;
    }
    char buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) {
      return;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
}

termios PtyProgram::mode() const {
  termios t{};
  tcgetattr(slave_, &t);
  return t;
}

bool PtyProgram::wait_raw(int timeout_ms) const {
  return eventually(timeout_ms, [this] { return (mode().c_lflag & ICANON) == 0; });
}

bool PtyProgram::wait_stopped(int timeout_ms) const {
  const std::string path = "/proc/" + std::to_string(program_) + "/stat";
  return eventually(timeout_ms, [&path] {
    std::ifstream stat(path);
    std::string line;
    std::getline(stat, line);
    const std::size_t paren = line.rfind(')');  // the state follows the command name
    return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] == 'T';
  });
}

// NOLINTNEXTLINE(readability-make-member-function-const): moves the program
void PtyProgram::bring_to_foreground() {
  if (write(command_, "f", 1) != 1) {
    std::perror("write to the session leader");
  }
}

// NOLINTNEXTLINE(readability-make-member-function-const): moves the program
void PtyProgram::send_to_background() {
  if (write(command_, "b", 1) != 1) {
    std::perror("write to the session leader");
  }
}

int PtyProgram::wait(int timeout_ms) {
  if (leader_ < 0) {
    const int st = wait_status(program_, timeout_ms, &cpu_ms);
    program_ = -1;
    return st;
  }
  const int st = wait_status(leader_, timeout_ms);
  if (st == -1) {
    kill(program_, SIGKILL);  // the leader is gone; do not leave the program running
  } else if (read(info_, &cpu_ms, sizeof cpu_ms) != sizeof cpu_ms) {
    cpu_ms = -1;
  }
  leader_ = -1;
  program_ = -1;
  return st;
}

void PtyProgram::hang_up() {
  close(master_);
  master_ = -1;
}

bool same_mode(const termios& x, const termios& y) {
  return x.c_iflag == y.c_iflag && x.c_oflag == y.c_oflag && x.c_cflag == y.c_cflag &&
         x.c_lflag == y.c_lflag && std::memcmp(x.c_cc, y.c_cc, sizeof x.c_cc) == 0;
}

}  // namespace diofantina::testing
