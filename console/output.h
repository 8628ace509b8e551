// Standard output with the program's policy: on a terminal every piece is
// written at once; otherwise pieces are gathered and written in large blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue/io.h"

namespace diofantina {

// Room that format_decimal needs: a sign and 19 digits, and one more byte that
// it may overwrite.
constexpr std::size_t kDecimalRoom = 21;

// Writes n in plain decimal into buf, which must hold kDecimalRoom characters;
// returns the end of what was written.
char* format_decimal(std::int64_t n, char* buf);

class FdOutput final : public TextOutput {
 public:
  enum class Mode { kImmediate, kBuffered };

  FdOutput(int fd, Mode mode) : fd_(fd), mode_(mode) {}
  // Immediate on a terminal, buffered on a file or a pipe.
  explicit FdOutput(int fd);
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  void text(std::string_view s) override;
  void number(std::int64_t n) override;
  bool flush() override;
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  void put(const char* s, std::size_t n);
  void write_out(const char* s, std::size_t n);

  int fd_;
  Mode mode_;
  bool failed_ = false;
  std::size_t used_ = 0;
  // Left uninitialised: only the pages that are used get touched.
  std::array<char, std::size_t{1} << 16> buf_;
};

}  // namespace diofantina
