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
  // For kFamily: Euclid's pair for |a| and |b|, its signs carried over from
  // a and b, times k = c/d: the solution X0 = k*x, Y0 = k*y.
  std::int64_t x = 0;
  std::int64_t y = 0;
  // For kFamily: every solution, in its simplest form. With a and b not 0,
  // X = X0 + (|b|/d)t, Y = Y0 - (a/d)(sign b)t, X0 the least X >= 0 of them,
  // so that X grows with t; a free unknown is t itself: {0, 1, Y0, 0} when
  // a = 0, {X0, 0, 0, 1} when b = 0.
  Family family{};
};

// solve()'s first part, all of its result but the family. Fills `table`
// with the extended algorithm's steps for |a| and |b|, none when a = b = 0.
// Inline, so that the verdicts print the family as it is made (bench/ab.sh).
inline Solution solve_for_pair(int a, int b, int c, EuclidTable& table) {
  // Every member is written, each return its own stores: a member left to
  // its default made GCC clear the whole solution first, with a slow rep
  // stos (doc/desenvolvimento.md).
  if (a == 0 && b == 0) {
    table.filled = 0;  // no division to write: the table is empty
    return {.kind = c == 0 ? Solution::Kind::kEveryPair : Solution::Kind::kNoPair,
            .d = 0,
            .x = 0,
            .y = 0,
            .family = {0, 0, 0, 0}};
  }
  // In 64 bits: |INT_MIN| is 2^31, and so may be d, b/d and a/d.
  std::int64_t s = a < 0 ? -std::int64_t{a} : a;
  std::int64_t t = b < 0 ? -std::int64_t{b} : b;
  mdcab(s, t, table);
  const std::int64_t d = table.answer()[EuclidTable::kR];
  if (c % d != 0) {
    return {.kind = Solution::Kind::kNotDivisible, .d = d, .x = 0, .y = 0, .family = {0, 0, 0, 0}};
  }
  const std::int64_t k = c / d;
  const std::int64_t x = k * (a < 0 ? -s : s);  // |k*s| <= 2^31 * 2^31: no overflow
  const std::int64_t y = k * (b < 0 ? -t : t);
  return {.kind = Solution::Kind::kFamily, .d = d, .x = x, .y = y, .family = {0, 0, 0, 0}};
}

// The family of a solve_for_pair() result of kind kFamily.
inline Family simplest_family(int a, int b, int c, const Solution& solution) {
  if (a == 0) {
    return {0, 1, solution.y, 0};
  }
  if (b == 0) {
    return {solution.x, 0, 0, 1};
  }
  // X0 = x less as many steps as leave it from 0 up to a step; then Y0 is
  // the equation's for it, exactly: |a*X0| < 2^62.
  const std::int64_t step = (b < 0 ? -std::int64_t{b} : b) / solution.d;
  std::int64_t x0 = solution.x % step;
  x0 += x0 < 0 ? step : 0;
  const std::int64_t y0 = (c - a * x0) / b;
  return {x0, step, y0, (b < 0 ? a : -std::int64_t{a}) / solution.d};
}

inline Solution solve(int a, int b, int c, EuclidTable& table) {
  Solution solution = solve_for_pair(a, b, c, table);
  if (solution.kind == Solution::Kind::kFamily) {
    solution.family = simplest_family(a, b, c, solution);
  }
  return solution;
}

inline Solution solve(int a, int b, int c) {
  EuclidTable table;
  return solve(a, b, c, table);
}

}  // namespace diofantina
