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

void euclid_table(int a, int b, EuclidTable& table) {
  assert(a > 0 && b > 0);
  using T = EuclidTable;
  auto& mat = table.mat;
  mat[0][T::kR] = a;
  mat[0][T::kQ] = 0;
  mat[0][T::kS] = 1;
  mat[0][T::kT] = 0;
  mat[1][T::kR] = b;
  mat[1][T::kQ] = 0;
  mat[1][T::kS] = 0;
  mat[1][T::kT] = 1;
  // For positive arguments every entry stays within the 32-bit range: |s| is
  // at most b / gcd and |t| at most a / gcd, and no product exceeds them.
  // The remainders are positive, so they are divided as unsigned, which is
  // faster and gives the same quotient and remainder.
  int i = 2;
  while (mat[i - 1][T::kR] != 0) {
    assert(i < T::kRows);
    const auto r_before = static_cast<unsigned>(mat[i - 2][T::kR]);
    const auto r_last = static_cast<unsigned>(mat[i - 1][T::kR]);
    const int q = static_cast<int>(r_before / r_last);
    mat[i][T::kR] = static_cast<int>(r_before % r_last);
    mat[i][T::kQ] = q;
    mat[i][T::kS] = mat[i - 2][T::kS] - q * mat[i - 1][T::kS];
    mat[i][T::kT] = mat[i - 2][T::kT] - q * mat[i - 1][T::kT];
    ++i;
  }
  table.i = i;
}

void mdcab(int& a, int& b) {
  EuclidTable table;
  euclid_table(a, b, table);
  a = table.answer()[EuclidTable::kS];
  b = table.answer()[EuclidTable::kT];
}

}  // namespace diofantina
