// Runs the built program as a separate process: with no controlling terminal
// (a batch), or on a pseudo-terminal of its own.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

namespace diofantina::testing {

// Exit code, 128 + the signal that ended it, or -1 if it did not end in time
// (it is then killed). `cpu_ms`, if given, receives the CPU time it used.
int wait_status(pid_t pid, int timeout_ms, long* cpu_ms = nullptr);

// CPU time far above what the program needs for a short run: a program that
// spins instead of waiting or ending uses more.
constexpr long kSpinningCpuMs = 1000;

// What standard input is, when it is not the pipe the test writes to.
enum class Stdin {
  kPipe,
  kDirectory,  // "/": reading fails with EISDIR
  kClosed,     // no descriptor 0: EBADF
  kHungUpPty,  // a pseudo-terminal's master whose slave is gone: EIO
};

// What standard output is, when it is neither the pipe the test reads nor a
// file named by the options.
enum class Stdout {
  kPipe,
  kClosed,             // no descriptor 1, as with '>&-': EBADF
  kReadOnly,           // open for reading only: EBADF
  kHungUpPty,          // a pseudo-terminal whose master has gone: EIO
  kUnconnectedSocket,  // ENOTCONN
};

struct BatchOptions {
  // Standard output to this file instead of a pipe.
  const char* stdout_path = nullptr;
  // Started with SIGPIPE ignored: a write to a closed pipe then fails
  // instead of ending the program.
  bool ignore_sigpipe = false;
  Stdin stdin_kind = Stdin::kPipe;
  Stdout stdout_kind = Stdout::kPipe;
  // If not negative, the largest file the program may write, with SIGXFSZ
  // ignored: a write past it fails with EFBIG instead of ending the program.
  long file_size_limit = -1;
  std::vector<std::string> args{};  // the command line after the program's name
};

// With no controlling terminal; standard input, output and error on pipes
// unless the options say otherwise.
class BatchProgram {
 public:
  explicit BatchProgram(const BatchOptions& options = {});
  ~BatchProgram();
  BatchProgram(const BatchProgram&) = delete;
  BatchProgram& operator=(const BatchProgram&) = delete;

  void send(std::string_view bytes);
  void close_input();
  void close_output();
  // Reads standard output until `text` has appeared (after what was already
  // matched) or the time runs out.
  bool expect(std::string_view text, int timeout_ms = 5000);
  // Reads standard output to its end, and standard error to its end into `err`.
  const std::string& read_all(int timeout_ms = 10000);
  int wait(int timeout_ms = 10000);

  std::string out;
  std::string err;
  long cpu_ms = -1;  // CPU time the program used, once it has ended

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  std::size_t matched_ = 0;
};

// Output and status of a whole batch run.
struct Finished {
  std::string out;
  int status;
  long cpu_ms;
  std::string err;  // what it wrote on standard error
};
Finished run_batch(std::string_view input, const std::vector<std::string>& args = {});

struct PtyOptions {
  // Standard input from this file instead of the terminal.
  const char* stdin_path = nullptr;
  // Standard output to this file instead of the terminal.
  const char* stdout_path = nullptr;
  // Signals the program starts with ignored, as nohup ignores SIGHUP.
  std::vector<int> ignored;
  enum class Job {
    kForeground,     // a job of a shell, in the foreground
    kBackground,     // a job started with '&'
    kSessionLeader,  // alone in its session, as under tmux, script or ssh -t
  };
  Job job = Job::kForeground;
  bool close_stdout = false;        // as with '>&-'
  std::vector<std::string> args{};  // the command line after the program's name
};

// On a pseudo-terminal that is its controlling terminal. As a job, it runs in
// a process group of its own under a session leader that stands for the
// shell, so that it can be stopped and moved between foreground and
// background.
class PtyProgram {
 public:
  explicit PtyProgram(const PtyOptions& options = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  void send(std::string_view bytes);
  bool expect(std::string_view text, int timeout_ms = 5000);
  // Reads what the terminal shows until nothing more comes for `quiet_ms`:
  // once the program has ended, the rest of what it wrote.
  void read_rest(int quiet_ms = 100);
  // Waits until the terminal is in raw mode (the program waits for a key).
  [[nodiscard]] bool wait_raw(int timeout_ms = 5000) const;
  // Waits until the program is stopped (job control).
  [[nodiscard]] bool wait_stopped(int timeout_ms = 5000) const;
  // As the shell's 'fg' and 'bg': the program's group, or the leader's, takes
  // the terminal, and the program is continued.
  void bring_to_foreground();
  void send_to_background();
  [[nodiscard]] termios mode() const;
  int wait(int timeout_ms = 10000);
  void hang_up();
  [[nodiscard]] pid_t pid() const { return program_; }

  termios initial_mode{};
  std::string out;
  long cpu_ms = -1;  // CPU time the program used, once it has ended

 private:
  pid_t leader_ = -1;
  int info_ = -1;     // the leader reports the program's pid, then its CPU time
  int command_ = -1;  // tells the leader to run 'fg' or 'bg'
  pid_t program_ = -1;
  int master_ = -1;
  int slave_ = -1;
  std::size_t matched_ = 0;
};

bool same_mode(const termios& x, const termios& y);

}  // namespace diofantina::testing
