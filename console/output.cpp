#include "console/output.h"

#include "console/fd_io.h"

namespace diofantina {

FdOutput::FdOutput(int fd, Mode mode) : fd_(fd) {
  if (mode == Mode::kBuffered) {
    gather_into(buf_);
  }
}

FdOutput::FdOutput(int fd) : FdOutput(fd, is_terminal(fd) ? Mode::kImmediate : Mode::kBuffered) {}

bool FdOutput::write_out(std::string_view s) {
  return write_all(fd_, s.data(), s.size());
}

}  // namespace diofantina
