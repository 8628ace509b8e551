// Standard output with the program's policy: on a terminal every piece is
// written at once; otherwise pieces are gathered and written in large blocks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/fd_io.h"
#include "dialogue/buffered_output.h"

namespace diofantina {

class FdOutput final : public BufferedOutput {
 public:
  enum class Mode { kImmediate, kBuffered };

  FdOutput(int fd, Mode mode);
  // Immediate on a terminal, buffered on a file or a pipe.
  explicit FdOutput(int fd);

  // The errno of the write that failed, once one has; 0 until then.
  [[nodiscard]] int error() const { return error_; }

 private:
  // `terminal`: whether fd is one, when that was asked.
  FdOutput(int fd, bool terminal);
  FdOutput(int fd, Mode mode, bool terminal);
  bool write_out(std::string_view s) override;

  int fd_;
  int error_ = 0;
  // Standard output on a terminal: where its line stands is kept
  // (line_end.h).
  bool keeps_line_;
  // Standard error on a terminal, most likely standard output's: a line here
  // begins once the program's line there has ended.
  bool ends_line_first_;
  // Left uninitialised: only the pages that are used get touched. With the
  // number reader's buffer, one equation peaks at 1170 KiB resident against
  // 1290 KiB zero-filled (/usr/bin/time -v, medians of 31 runs).
  std::array<char, std::size_t{1} << 16> buf_;
};

// One line on standard error, which `write` puts into the output it is
// given: gathered, so that the line goes out in one write.
template <typename Write>
void say_on_standard_error(Write write) {
  FdOutput err(kStandardError, FdOutput::Mode::kBuffered);
  write(err);
  (void)err.flush();
}

// Writes out what `out` holds. If any write to it has failed, says why on
// standard error, in one line, and gives false.
bool flush_or_say_why(FdOutput& out);

}  // namespace diofantina
