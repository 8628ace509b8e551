// Which members of a family of solutions have both unknowns at least some
// bound: the natural solutions (0) and the positive ones (1). Pure
// arithmetic, exact for the families of every 32-bit equation.
#pragma once

#include <cstdint>
#include <optional>

namespace diofantina {

// X = x0 + xt*t, Y = y0 + yt*t for every integer t. The dialogue's families
// have |x0|, |y0| <= 2^62 and |xt|, |yt| <= 2^31.
struct Family {
  std::int64_t x0, xt, y0, yt;
};

// Consecutive integers t: none, or from `low` to `high`, where an end that
// is not there is not bounded.
struct TRange {
  bool empty = false;
  std::optional<std::int64_t> low;
  std::optional<std::int64_t> high;

  [[nodiscard]] bool bounded() const { return !empty && low && high; }
  // How many, for a bounded range (at most 2^63 + 1 for the families above).
  [[nodiscard]] std::uint64_t count() const;
};

// The t for which X >= least and Y >= least: `least` is 0 for the natural
// solutions, 1 for the positive ones.
TRange at_least(const Family& family, std::int64_t least);

}  // namespace diofantina
