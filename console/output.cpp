/*
 * Writes text to a file descriptor and, when a flush fails, says why on standard error. For a
 * terminal, standard output has its line state noted around each write, and standard error calls
 * end_line() before its own text. The errno kept by write_out is what flush_or_say_why later puts
 * into words.
 */
#include "console/output.h"

#include <cerrno>

#include "console/fd_io.h"
#include "console/line_end.h"
#include "console/texts.h"

namespace diofantina {

namespace {

// The errors a write to standard output meets in practice, in the program's
// words; any other is given by its number.
struct Reason {
  int error;
  std::string_view text;
};
constexpr Reason kReasons[] = {
    {ENOSPC, console_texts::kNoSpace},       {EPIPE, console_texts::kReaderGone},
    {EBADF, console_texts::kNotOpenToWrite}, {EIO, console_texts::kDeviceError},
    {EFBIG, console_texts::kFileTooLarge},
#ifdef EDQUOT
    {EDQUOT, console_texts::kQuotaExceeded},
#endif
};

void say_why(TextOutput& err, int error) {
  err.text(console_texts::kErrorStart);
  err.text(console_texts::kWriteFailed);
  for (const Reason& reason : kReasons) {
    if (reason.error == error) {
      err.text(reason.text);
      err.text(console_texts::kNewLine);
      return;
    }
  }
  err.text(console_texts::kErrorNumber);
  err.number(error);
  err.text(console_texts::kNewLine);
}

}  // namespace

// The two line flags read terminal_, so it must be declared before them: members initialise in
// declaration order.
FdOutput::FdOutput(int fd, Mode mode)
    : fd_(fd),
      terminal_(is_terminal(fd)),
      keeps_line_(terminal_ && fd == kStandardOutput),
      ends_line_first_(terminal_ && fd == kStandardError) {
  if (mode == Mode::kBuffered || (mode == Mode::kImmediateOnTerminal && !terminal_)) {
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
  // Noted before the write, so one that fails partway still leaves the line marked as begun.
  if (keeps_line_) {
    note_line_begun();
  }
  if (!write_all(fd_, s.data(), s.size())) {
    // Saved at once, since later calls may overwrite errno.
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
