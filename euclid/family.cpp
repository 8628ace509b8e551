#include "euclid/family.h"

#include <algorithm>

namespace diofantina {

namespace {

// n / d rounded down and up, for d > 0; C++ rounds toward zero.
std::int64_t floor_div(std::int64_t n, std::int64_t d) {
  return n / d - (n % d != 0 && n < 0 ? 1 : 0);
}
std::int64_t ceil_div(std::int64_t n, std::int64_t d) {
  return n / d + (n % d != 0 && n > 0 ? 1 : 0);
}

// Narrows `range` to the t with v0 + vt*t >= least. With |v0| <= 2^62 and
// least 0 or 1 the difference fits, and so does its quotient by |vt| >= 1.
void narrow(TRange& range, std::int64_t v0, std::int64_t vt, std::int64_t least) {
  if (vt == 0) {
    range.empty = range.empty || v0 < least;
  } else if (vt > 0) {
    const std::int64_t low = ceil_div(least - v0, vt);
    range.low = range.low ? std::max(*range.low, low) : low;
  } else {
    const std::int64_t high = floor_div(v0 - least, -vt);
    range.high = range.high ? std::min(*range.high, high) : high;
  }
}

}  // namespace

std::uint64_t TRange::count() const {
  // In unsigned arithmetic: high - low may pass 2^63 - 1.
  return static_cast<std::uint64_t>(*high) - static_cast<std::uint64_t>(*low) + 1;
}

TRange at_least(const Family& family, std::int64_t least) {
  TRange range;
  narrow(range, family.x0, family.xt, least);
  narrow(range, family.y0, family.yt, least);
  range.empty = range.empty || (range.low && range.high && *range.low > *range.high);
  if (range.empty) {
    range.low.reset();
    range.high.reset();
  }
  return range;
}

}  // namespace diofantina
