// The controlling terminal the key is read from, on POSIX systems: opening
// it, and its raw mode while the key is awaited, which every signal that
// would end or stop the program puts back first. The terminal's state is in
// file scope because the signal handlers need it; there is one terminal.
// The same handlers end standard output's line (line_end.h).
#pragma once

namespace diofantina {

// Opens the controlling terminal, if it is not open; false if there is none
// to read keys from.
bool open_terminal();
// The open terminal's descriptor, or -1.
int terminal_fd();
// Closes it; the next open_terminal() opens it afresh.
void close_terminal();

// Readable once a signal handler has put the user's mode back for a stop, or
// has seen the program continued: the key wait then calls take_again().
int terminal_wake_fd();

// Raw mode, for the key wait: made, it catches the signals that would end or
// stop the program, which put the user's mode back first, and takes raw mode
// (after a stop from the background, once the job is in the foreground);
// gone, the user's mode and the signals' dispositions are as they were.
// Make one at a time, with the terminal open.
class RawMode {
 public:
  RawMode();
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  // Whether raw mode was taken, the last time; if not, the terminal cannot
  // give a key (it has gone, or no shell can bring the job back).
  [[nodiscard]] bool taken() const { return taken_; }
  // Takes raw mode again after a wake-up.
  bool take_again();

 private:
  bool taken_ = false;
};

}  // namespace diofantina
