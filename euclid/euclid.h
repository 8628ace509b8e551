// Euclid's algorithms. Pure arithmetic: no I/O, no state.
#pragma once

#include <cassert>
#include <cstdint>

namespace diofantina {

// Remainder with the sign of the dividend, as the % operator gives it, except
// that any remainder by -1 is 0 (the one case where % itself would overflow).
constexpr int rem(int a, int b) {
  return b == -1 ? 0 : a % b;
}

// mdc's loop, handing each term of the remainder sequence a, b, a rem b, ...,
// down to the final 0, to `each` as it is found. Requires b != 0.
template <typename Each>
int mdc_terms(int a, int b, Each&& each) {
  assert(b != 0);
  each(a);
  each(b);
  int x = rem(a, b);
  each(x);
  while (x != 0) {
    a = b;
    b = x;
    x = rem(a, b);
    each(x);
  }
  return b;
}

// Last non-zero term of the remainder sequence a, b, a rem b, ...; its
// magnitude is gcd(|a|, |b|) and its sign may be negative. Requires b != 0.
int mdc(int a, int b);

// The steps of the extended algorithm for two magnitudes of 32-bit numbers
// (0 to 2^31), one row each: row k holds the remainder r, the quotient q (0
// in rows 0 and 1) and the coefficients u, v with a*u + b*v == r, the
// columns as --passos prints them.
struct EuclidTable {
  enum Column { kR = 0, kQ = 1, kU = 2, kV = 3 };
  // Arguments up to 2^31 fill at most 47 rows (consecutive Fibonacci
  // numbers, smaller first); the table keeps a margin above that.
  static constexpr int kRows = 50;

  std::int64_t mat[kRows][4];
  int filled;  // how many rows hold a step; the last of them has remainder 0

  // The last row with a non-zero remainder: gcd(a, b) and a Bezout pair.
  [[nodiscard]] const std::int64_t* answer() const { return mat[filled - 2]; }
};

// Requires 0 <= a, b <= 2^31, not both 0. Fills `table` with the steps for a
// and b, and replaces a and b by the Bezout pair s, t of its answer row:
// a*s + b*t == gcd(a, b), which is the row's remainder. A zero argument
// makes the other the gcd: row 1 is the answer when a is 0, row 0 when b is.
void mdcab(std::int64_t& a, std::int64_t& b, EuclidTable& table);

}  // namespace diofantina
