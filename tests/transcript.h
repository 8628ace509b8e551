// Reading back what the dialogue printed: one verdict per cycle, and nothing
// that is not the program's own text or a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace diofantina::testing {

struct Verdict {
  enum class Kind { kNotPositive, kNoSolution, kSolution };
  Kind kind;
  // For a solution: X = x0 + bt, Y = y0 - at as printed.
  std::int64_t x0 = 0;
  std::int64_t b = 0;
  std::int64_t y0 = 0;
  std::int64_t a = 0;
};

// The verdicts of the cycles in `out`, or nothing if `out` holds anything but
// whole cycles.
std::optional<std::vector<Verdict>> parse_transcript(std::string_view out);

}  // namespace diofantina::testing
