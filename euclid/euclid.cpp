#include "euclid/euclid.h"

#include <cassert>

namespace diofantina {

int mdc(int a, int b) {
  return mdc_terms(a, b, [](int) {});
}

// Every entry stays within 64 bits: |u| is at most b / gcd and |v| at most
// a / gcd, and no product exceeds them.
void mdcab(std::int64_t& a, std::int64_t& b, EuclidTable& table) {
  [[maybe_unused]] constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  assert(a >= 0 && b >= 0 && a <= kLimit && b <= kLimit && (a != 0 || b != 0));
  using T = EuclidTable;
  auto& mat = table.mat;
  mat[0][T::kR] = a;
  mat[0][T::kQ] = 0;
  mat[0][T::kU] = 1;
  mat[0][T::kV] = 0;
  mat[1][T::kR] = b;
  mat[1][T::kQ] = 0;
  mat[1][T::kU] = 0;
  mat[1][T::kV] = 1;
  int i = 2;
  while (mat[i - 1][T::kR] != 0) {
    assert(i < T::kRows);
    const std::int64_t q = mat[i - 2][T::kR] / mat[i - 1][T::kR];
    mat[i][T::kR] = mat[i - 2][T::kR] % mat[i - 1][T::kR];
    mat[i][T::kQ] = q;
    mat[i][T::kU] = mat[i - 2][T::kU] - q * mat[i - 1][T::kU];
    mat[i][T::kV] = mat[i - 2][T::kV] - q * mat[i - 1][T::kV];
    ++i;
  }
  table.filled = i;
  const std::int64_t* row = table.answer();
  a = row[T::kU];
  b = row[T::kV];
}

}  // namespace diofantina
