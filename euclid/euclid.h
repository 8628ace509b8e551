// Euclid's algorithms on 32-bit integers. Pure arithmetic: no I/O, no state.
#pragma once

namespace diofantina {

// Remainder with the sign of the dividend, as the % operator gives it, except
// that any remainder by -1 is 0 (the one case where % itself would overflow).
constexpr int rem(int a, int b) {
  return b == -1 ? 0 : a % b;
}

// Last non-zero term of the remainder sequence a, b, a rem b, ...; its
// magnitude is gcd(|a|, |b|) and its sign may be negative. Requires b != 0.
int mdc(int a, int b);

// The steps of the extended algorithm, one row each: row k holds the
// remainder r, the quotient q (0 in rows 0 and 1) and the coefficients s, t
// with a*s + b*t == r, for the arguments a and b.
struct EuclidTable {
  enum Column { kR = 0, kQ = 1, kS = 2, kT = 3 };
  // Positive 32-bit arguments fill at most 47 rows (consecutive Fibonacci
  // numbers, smaller first); the table keeps a margin above that.
  static constexpr int kRows = 50;

  int mat[kRows][4];
  int i;  // the rows filled; row i - 1 has remainder 0

  // The last row with a non-zero remainder: gcd(a, b) and a Bezout pair.
  [[nodiscard]] const int* answer() const { return mat[i - 2]; }
};

// Requires a > 0 and b > 0. Fills the table for a and b.
void euclid_table(int a, int b, EuclidTable& table);

// Requires a > 0 and b > 0. Replaces a and b by a Bezout pair s, t with
// a*s + b*t == gcd(a, b), read off the table of the extended algorithm.
void mdcab(int& a, int& b);

}  // namespace diofantina
