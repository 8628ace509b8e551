#include "euclid/euclid.h"

#include <cassert>

namespace diofantina {

int mdc(int a, int b) {
  assert(b != 0);
  int x = rem(a, b);
  while (x != 0) {
    a = b;
    b = x;
    x = rem(a, b);
  }
  return b;
}

namespace {

// Rows of the table: remainder, quotient, and the coefficients of a and b.
enum Column { kR = 0, kQ = 1, kS = 2, kT = 3 };

// Positive 32-bit arguments fill at most 47 rows (consecutive Fibonacci
// numbers, smaller first); the table keeps a margin above that.
constexpr int kRows = 50;

}  // namespace

void mdcab(int& a, int& b) {
  assert(a > 0 && b > 0);
  int mat[kRows][4];
  mat[0][kR] = a;
  mat[0][kQ] = 0;
  mat[0][kS] = 1;
  mat[0][kT] = 0;
  mat[1][kR] = b;
  mat[1][kQ] = 0;
  mat[1][kS] = 0;
  mat[1][kT] = 1;
  int i = 2;
  // For positive arguments every entry stays within the 32-bit range: |s| is
  // at most b / gcd and |t| at most a / gcd, and no product exceeds them.
  while (mat[i - 1][kR] != 0) {
    assert(i < kRows);
    const int q = mat[i - 2][kR] / mat[i - 1][kR];
    mat[i][kQ] = q;
    mat[i][kS] = mat[i - 2][kS] - q * mat[i - 1][kS];
    mat[i][kT] = mat[i - 2][kT] - q * mat[i - 1][kT];
    mat[i][kR] = mat[i - 2][kR] % mat[i - 1][kR];
    ++i;
  }
  a = mat[i - 2][kS];
  b = mat[i - 2][kT];
}

}  // namespace diofantina
