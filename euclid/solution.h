// Every integer solution of a.X + b.Y = c, for every 32-bit a, b and c.
// Pure arithmetic: no I/O, no state.
#pragma once

#include <cstdint>

#include "euclid/euclid.h"
#include "euclid/family.h"

namespace diofantina {

struct Solution {
  enum class Kind {
    kEveryPair,     // a = b = c = 0
    kNoPair,        // a = b = 0, c != 0
    kNotDivisible,  // d does not divide c
    kFamily,        // exactly the members of `family`
  };
  Kind kind = Kind::kNoPair;
  std::int64_t d = 0;  // gcd(|a|, |b|); 0 when a = b = 0
  // For kFamily: X = X0 + (b/d)t, Y = Y0 - (a/d)t, with X0, Y0 the Bezout
  // pair times c/d; a free unknown is t itself: {0, 1, Y0, 0} when a = 0,
  // {X0, 0, 0, 1} when b = 0.
  Family family{};
};

// Fills `table` with the extended algorithm's steps for |a| and |b| (left
// as it was when a = b = 0). Inline, so that the verdicts print the family
// as it is made (bench/ab.sh).
inline Solution solve(int a, int b, int c, EuclidTable& table) {
  if (a == 0 && b == 0) {
    return {.kind = c == 0 ? Solution::Kind::kEveryPair : Solution::Kind::kNoPair};
  }
  // In 64 bits: |INT_MIN| is 2^31, and so may be d, b/d and a/d.
  std::int64_t s = a < 0 ? -std::int64_t{a} : a;
  std::int64_t t = b < 0 ? -std::int64_t{b} : b;
  mdcab(s, t, table);
  const std::int64_t d = table.answer()[EuclidTable::kR];
  if (c % d != 0) {
    return {.kind = Solution::Kind::kNotDivisible, .d = d};
  }
  const std::int64_t k = c / d;
  const std::int64_t x0 = k * (a < 0 ? -s : s);  // |k*s| <= 2^31 * 2^31: no overflow
  const std::int64_t y0 = k * (b < 0 ? -t : t);
  const Family family = a == 0   ? Family{0, 1, y0, 0}
                        : b == 0 ? Family{x0, 0, 0, 1}
                                 : Family{x0, b / d, y0, -(a / d)};
  return {.kind = Solution::Kind::kFamily, .d = d, .family = family};
}

inline Solution solve(int a, int b, int c) {
  EuclidTable table;
  return solve(a, b, c, table);
}

}  // namespace diofantina
