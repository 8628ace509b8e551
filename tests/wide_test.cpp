// The 128-bit integer of the round's answers against the compiler's own:
// products of two int64, sums of two of them, their decimal form and
// whether 64 bits hold them.
#include "euclid/wide.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "identities.h"

namespace diofantina {
namespace {

using testing::decimal;  // digit by digit, apart from Wide's nine at a time
using testing::Int128;

std::string decimal(Wide w) {
  char digits[Wide::kMostChars];
  return {digits, w.decimal(digits)};
}

// The values where halves, carries and signs change, and some random ones.
std::vector<std::int64_t> values() {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::vector<std::int64_t> v = {0,
                                 1,
                                 -1,
                                 2,
                                 -2,
                                 9,
                                 10,
                                 999999999,
                                 1000000000,
                                 -1000000000,
                                 0xFFFFFFFF,
                                 std::int64_t{1} << 32,
                                 -(std::int64_t{1} << 32),
                                 (std::int64_t{1} << 32) + 1,
                                 std::int64_t{1} << 62,
                                 std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(),
                                 2300000019,
                                 -1600000009,
                                 kMax,
                                 kMax - 1,
                                 kMin,
                                 kMin + 1};
  std::mt19937_64 random(128);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  for (int i = 0; i < 40; ++i) {
    v.push_back(static_cast<std::int64_t>(random()) >> (random() % 64));
  }
  return v;
}

TEST(Wide, ProductsAndSumsAreExactAndWrittenInDecimal) {
  const std::vector<std::int64_t> v = values();
  for (const std::int64_t a : v) {
    EXPECT_EQ(decimal(Wide(a)), std::to_string(a));
    EXPECT_EQ(Wide(a).narrow(), a);
    for (const std::int64_t b : v) {
      const Int128 exact = Int128{a} * b;
      const Wide p = Wide::product(a, b);
      ASSERT_EQ(decimal(p), decimal(exact)) << a << " * " << b;
      EXPECT_EQ(p.negative(), exact < 0) << a << " * " << b;
      const bool fits = exact >= std::numeric_limits<std::int64_t>::min() &&
                        exact <= std::numeric_limits<std::int64_t>::max();
      EXPECT_EQ(p.narrow().has_value(), fits) << a << " * " << b;
      if (fits) {
        EXPECT_EQ(*p.narrow(), static_cast<std::int64_t>(exact));
      }
      // a*b + b*a, a*b - a*b and a*b + a: carries across the halves. (Twice
      // 2^126, the largest product, is past the compiler's own range.)
      if (exact != Int128{1} << 126) {
        EXPECT_EQ(decimal(p + p), decimal(exact + exact)) << a << " * " << b;
      }
      EXPECT_EQ(p + -p, Wide(0)) << a << " * " << b;
      EXPECT_EQ(decimal(p + Wide(a)), decimal(exact + a)) << a << " * " << b;
      EXPECT_EQ(p == Wide::product(b, a), true);
    }
  }
}

TEST(Wide, TheWidestValuesKeepEveryDigit) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // 2^126 and -2^126: 39 digits.
  const Wide most =
      Wide::product(kMin, kMin) + -Wide::product(kMin, kMin) + Wide::product(kMin, kMin);
  EXPECT_EQ(decimal(most), "85070591730234615865843651857942052864");
  EXPECT_EQ(decimal(-most), "-85070591730234615865843651857942052864");
  EXPECT_EQ(decimal(most + most + -Wide(1)), "170141183460469231731687303715884105727");
  EXPECT_EQ(decimal(Wide::product(1000000000, 1000000000)), "1000000000000000000");
  EXPECT_EQ(decimal(Wide::product(1000000000000000000, 10)), "10000000000000000000");
}

}  // namespace
}  // namespace diofantina
