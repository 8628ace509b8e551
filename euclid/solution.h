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
// as it was when a = b = 0).
Solution solve(int a, int b, int c, WideEuclidTable& table);

inline Solution solve(int a, int b, int c) {
  WideEuclidTable table;
  return solve(a, b, c, table);
}

}  // namespace diofantina
