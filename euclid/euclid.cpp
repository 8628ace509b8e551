#include "euclid/euclid.h"

#include <cassert>

namespace diofantina {

int mdc(int a, int b) {
  return mdc_terms(a, b, [](int) {});
}

namespace detail {

// The one loop of the extended algorithm, for both widths. Every entry stays
// within the range of Int: |s| is at most b / gcd and |t| at most a / gcd,
// and no product exceeds them. The remainders are not negative and at most
// 2^31, so they are divided as 32-bit unsigned numbers, which is faster and
// gives the same quotient and remainder.
template <typename Int>
void fill(Int a, Int b, BasicEuclidTable<Int>& table) {
  using T = BasicEuclidTable<Int>;
  auto& mat = table.mat;
  mat[0][T::kR] = a;
  mat[0][T::kQ] = 0;
  mat[0][T::kS] = 1;
  mat[0][T::kT] = 0;
  mat[1][T::kR] = b;
  mat[1][T::kQ] = 0;
  mat[1][T::kS] = 0;
  mat[1][T::kT] = 1;
  int i = 2;
  while (mat[i - 1][T::kR] != 0) {
    assert(i < T::kRows);
    const auto r_before = static_cast<unsigned>(mat[i - 2][T::kR]);
    const auto r_last = static_cast<unsigned>(mat[i - 1][T::kR]);
    const Int q = static_cast<Int>(r_before / r_last);
    mat[i][T::kR] = static_cast<Int>(r_before % r_last);
    mat[i][T::kQ] = q;
    mat[i][T::kS] = mat[i - 2][T::kS] - q * mat[i - 1][T::kS];
    mat[i][T::kT] = mat[i - 2][T::kT] - q * mat[i - 1][T::kT];
    ++i;
  }
  table.filled = i;
}

template void fill(int a, int b, EuclidTable& table);
template void fill(std::int64_t a, std::int64_t b, WideEuclidTable& table);

}  // namespace detail

}  // namespace diofantina
