#include "euclid/euclid.h"

#include <cassert>

namespace diofantina {

int mdc(int a, int b) {
  return mdc_terms(a, b, [](int) {});
}

namespace {

// The one loop of the extended algorithm, for both widths. Every entry stays
// within the range of Int: |s| is at most b / gcd and |t| at most a / gcd,
// and no product exceeds them.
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
    const Int q = mat[i - 2][T::kR] / mat[i - 1][T::kR];
    mat[i][T::kR] = mat[i - 2][T::kR] % mat[i - 1][T::kR];
    mat[i][T::kQ] = q;
    mat[i][T::kS] = mat[i - 2][T::kS] - q * mat[i - 1][T::kS];
    mat[i][T::kT] = mat[i - 2][T::kT] - q * mat[i - 1][T::kT];
    ++i;
  }
  table.filled = i;
}

}  // namespace

void mdcab(int& a, int& b, EuclidTable& table) {
  assert(a > 0 && b > 0);
  fill(a, b, table);
  const int* row = table.answer();
  a = row[EuclidTable::kS];
  b = row[EuclidTable::kT];
}

void mdcab(std::int64_t& a, std::int64_t& b, WideEuclidTable& table) {
  [[maybe_unused]] constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  assert(a >= 0 && b >= 0 && a <= kLimit && b <= kLimit && (a != 0 || b != 0));
  fill(a, b, table);
  const std::int64_t* row = table.answer();
  a = row[WideEuclidTable::kS];
  b = row[WideEuclidTable::kT];
}

}  // namespace diofantina
