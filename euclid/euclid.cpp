#include "euclid/euclid.h"

#include <cassert>
#include <utility>

namespace diofantina {

namespace {

// The same loop for a >= 0 and b > 0, where every remainder is the same in
// unsigned arithmetic, which divides faster and never meets the -1 case.
unsigned mdc_non_negative(unsigned a, unsigned b) {
  unsigned x = a % b;
  while (x != 0) {
    a = b;
    b = x;
    x = a % b;
  }
  return b;
}

}  // namespace

int mdc(int a, int b) {
  assert(b != 0);
  if (a >= 0 && b > 0) {
    return static_cast<int>(mdc_non_negative(static_cast<unsigned>(a), static_cast<unsigned>(b)));
  }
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
  // The two rows before the one being filled are also kept in locals, so
  // that each step reads them from registers rather than from the table it
  // has just written.
  auto r_before = static_cast<unsigned>(a);
  auto r_last = static_cast<unsigned>(b);
  int s_before = 1;
  int s_last = 0;
  int t_before = 0;
  int t_last = 1;
  int i = 2;
  // For positive arguments every entry stays within the 32-bit range: |s| is
  // at most b / gcd and |t| at most a / gcd, and no product exceeds them.
  // The remainders are positive, so they are divided as unsigned, which is
  // faster and gives the same quotient and remainder.
  while (r_last != 0) {
    assert(i < kRows);
    const int q = static_cast<int>(r_before / r_last);
    const unsigned r = r_before % r_last;
    const int s = s_before - q * s_last;
    const int t = t_before - q * t_last;
    mat[i][kR] = static_cast<int>(r);
    mat[i][kQ] = q;
    mat[i][kS] = s;
    mat[i][kT] = t;
    r_before = std::exchange(r_last, r);
    s_before = std::exchange(s_last, s);
    t_before = std::exchange(t_last, t);
    ++i;
  }
  a = mat[i - 2][kS];
  b = mat[i - 2][kT];
}

}  // namespace diofantina
