#include "console/output.h"

#include <cerrno>

#include "console/fd_io.h"
#include "dialogue/texts.h"

namespace diofantina {

namespace {

// The errors a write to standard output meets in practice, in the program's
// words; any other is given by its number.
struct Reason {
  int error;
  std::string_view text;
};
constexpr Reason kReasons[] = {
    {ENOSPC, texts::kNoSpace},       {EPIPE, texts::kReaderGone},   {EBADF, texts::kNotOpenToWrite},
    {EIO, texts::kDeviceError},      {EFBIG, texts::kFileTooLarge},
#ifdef EDQUOT
    {EDQUOT, texts::kQuotaExceeded},
#endif
};

void say_why(TextOutput& err, int error) {
  err.text(texts::kErrorStart);
  err.text(texts::kWriteFailed);
  for (const Reason& reason : kReasons) {
    if (reason.error == error) {
      err.text(reason.text);
      err.text(texts::kNewLine);
      return;
    }
  }
  err.text(texts::kErrorNumber);
  err.number(error);
  err.text(texts::kNewLine);
}

}  // namespace

FdOutput::FdOutput(int fd, Mode mode) : fd_(fd) {
  if (mode == Mode::kBuffered) {
    gather_into(buf_);
  }
}

FdOutput::FdOutput(int fd) : FdOutput(fd, is_terminal(fd) ? Mode::kImmediate : Mode::kBuffered) {}

bool FdOutput::write_out(std::string_view s) {
  if (!write_all(fd_, s.data(), s.size())) {
    error_ = errno;
    return false;
  }
  return true;
}

bool flush_or_say_why(FdOutput& out) {
  if (out.flush()) {
    return true;
  }
  // Gathered, so that the line goes out in one write.
  FdOutput err(kStandardError, FdOutput::Mode::kBuffered);
  say_why(err, out.error());
  (void)err.flush();
  return false;
}

}  // namespace diofantina
