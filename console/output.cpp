#include "console/output.h"

#include <cerrno>

#include "console/fd_io.h"
#include "console/line_end.h"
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

FdOutput::FdOutput(int fd, Mode mode)
    : FdOutput(fd, mode, (fd == kStandardOutput || fd == kStandardError) && is_terminal(fd)) {}

FdOutput::FdOutput(int fd) : FdOutput(fd, is_terminal(fd)) {}

FdOutput::FdOutput(int fd, bool terminal)
    : FdOutput(fd, terminal ? Mode::kImmediate : Mode::kBuffered, terminal) {}

FdOutput::FdOutput(int fd, Mode mode, bool terminal)
    : fd_(fd),
      keeps_line_(terminal && fd == kStandardOutput),
      ends_line_first_(terminal && fd == kStandardError) {
  if (mode == Mode::kBuffered) {
    gather_into(buf_);
  }
}

bool FdOutput::write_out(std::string_view s) {
  if (s.empty()) {
    return true;
  }
  if (ends_line_first_) {
    end_line();
  }
  if (keeps_line_) {
    note_line_begun();
  }
  if (!write_all(fd_, s.data(), s.size())) {
    error_ = errno;
    return false;
  }
  if (keeps_line_) {
    note_last_byte(s.back());
  }
  return true;
}

bool flush_or_say_why(FdOutput& out) {
  if (out.flush()) {
    return true;
  }
  say_on_standard_error([&out](FdOutput& err) { say_why(err, out.error()); });
  return false;
}

}  // namespace diofantina
