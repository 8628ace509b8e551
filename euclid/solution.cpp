/*
 * Solves aX + bY = c by Euclid on |a| and |b|, then scales the Bezout pair by c/d and restores the
 * signs.
 */
#include "euclid/solution.h"

namespace diofantina {

namespace {

std::int64_t magnitude(int n) {
  return n < 0 ? -std::int64_t{n} : n;
}

}  // namespace

Solution solve(int a, int b, int c, WideEuclidTable& table) {
  if (a == 0 && b == 0) {
    return {.kind = c == 0 ? Solution::Kind::kEveryPair : Solution::Kind::kNoPair};
  }
  // In 64 bits: |INT_MIN| is 2^31, and so may be d, b/d and a/d.
  std::int64_t s = magnitude(a);
  std::int64_t t = magnitude(b);
  // Replaces s and t with the Bezout pair, so the gcd has to come from the table.
  mdcab(s, t, table);
  const std::int64_t d = table.answer()[WideEuclidTable::kR];
  if (c % d != 0) {
    return {.kind = Solution::Kind::kNotDivisible, .d = d};
  }
  const std::int64_t k = c / d;
  const std::int64_t x0 = k * (a < 0 ? -s : s);  // |k*s| <= 2^31 * 2^31: no overflow
  const std::int64_t y0 = k * (b < 0 ? -t : t);
  // For 3, 5, 7 the pair 2, -1 times 7 gives X = 14 + 5t, Y = -7 - 3t.
  const Family family = a == 0   ? Family{0, 1, y0, 0}
                        : b == 0 ? Family{x0, 0, 0, 1}
                                 : Family{x0, b / d, y0, -(a / d)};
  return {.kind = Solution::Kind::kFamily, .d = d, .family = family};
}

}  // namespace diofantina
