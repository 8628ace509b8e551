// Standard output with the program's policy: on a terminal every piece is
// written at once; otherwise pieces are gathered and written in large blocks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "dialogue/io.h"

namespace diofantina {

class FdOutput final : public TextOutput {
 public:
  enum class Mode { kImmediate, kBuffered };

  FdOutput(int fd, Mode mode);
  // Immediate on a terminal, buffered on a file or a pipe.
  explicit FdOutput(int fd);
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  bool flush() override;
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  void overflow(std::string_view s) override;
  void write_out(const char* s, std::size_t n);

  int fd_;
  Mode mode_;
  bool failed_ = false;
  // Left uninitialised: only the pages that are used get touched.
  std::array<char, std::size_t{1} << 16> buf_;
};

}  // namespace diofantina
