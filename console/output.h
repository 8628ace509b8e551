// Standard output with the program's policy: on a terminal every piece is
// written at once; otherwise pieces are gathered and written in large blocks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/fd_io.h"
#include "io/buffered_output.h"

namespace diofantina {

class FdOutput final : public BufferedOutput {
 public:
  // kImmediateOnTerminal: immediate on a terminal, buffered on a file or a
  // pipe, as the program writes its standard output.
  enum class Mode { kImmediateOnTerminal, kImmediate, kBuffered };

  explicit FdOutput(int fd, Mode mode = Mode::kImmediateOnTerminal);

  // The errno of the write that failed, once one has; 0 until then.
  [[nodiscard]] int error() const { return error_; }

 private:
  bool write_out(std::string_view s) override;

  int fd_;
  int error_ = 0;
  bool terminal_;
  // Standard output on a terminal: where its line stands is kept
  // (line_end.h).
  bool keeps_line_;
  // Standard error on a terminal, most likely standard output's: a line here
  // begins once the program's line there has ended.
  bool ends_line_first_;
  // Left uninitialised: only the pages that are used get touched (peak
  // resident memory, doc/desenvolvimento.md).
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
