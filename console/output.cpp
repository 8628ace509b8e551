#include "console/output.h"

#include <cstring>

#include "console/fd_io.h"

namespace diofantina {

FdOutput::FdOutput(int fd, Mode mode) : fd_(fd), mode_(mode) {
  // A terminal gets every piece at once: nothing is lent, so all of it comes
  // to overflow().
  if (mode_ == Mode::kBuffered) {
    lend(buf_.begin(), buf_.end());
  }
}

FdOutput::FdOutput(int fd) : FdOutput(fd, is_terminal(fd) ? Mode::kImmediate : Mode::kBuffered) {}

void FdOutput::overflow(std::string_view s) {
  flush();
  if (mode_ == Mode::kImmediate || s.size() > buf_.size()) {
    write_out(s.data(), s.size());
  } else {
    text(s);
  }
}

bool FdOutput::flush() {
  if (mode_ == Mode::kBuffered && filled_end() != buf_.begin()) {
    write_out(buf_.data(), static_cast<std::size_t>(filled_end() - buf_.begin()));
    lend(buf_.begin(), buf_.end());
  }
  return !failed_;
}

void FdOutput::write_out(const char* s, std::size_t n) {
  // After a failure nothing more is written: the run is already lost, and a
  // full disk or a closed pipe would fail again at every piece.
  if (!failed_ && !write_all(fd_, s, n)) {
    failed_ = true;
  }
}

}  // namespace diofantina
