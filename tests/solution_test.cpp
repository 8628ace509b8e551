// Every integer solution of a.X + b.Y = c: the kind of answer, gcd and the
// complete family.
#include "euclid/solution.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <random>

#include "edge_weighted.h"

namespace diofantina {
namespace {

// Exact for every product of two int64.
__extension__ using Int128 = __int128;

using Kind = Solution::Kind;

TEST(Solution, KindsGcdAndFamilies) {
  const struct {
    int a, b, c;
    Kind kind;
    std::int64_t d;
    std::int64_t x, y;  // Euclid's pair times c/d
    Family family;      // the simplest
  } cases[] = {
      {3, 5, 30, Kind::kFamily, 1, 60, -30, {0, 5, 6, -3}},
      {62, 11, 788, Kind::kFamily, 1, -2364, 13396, {1, 11, 66, -62}},
      {5, -11, 29, Kind::kFamily, 1, -58, -29, {8, 11, 1, 5}},
      {-3, -5, -30, Kind::kFamily, 1, 60, -30, {0, 5, 6, -3}},
      {4, 6, 10, Kind::kFamily, 2, -5, 5, {1, 3, 1, -2}},
      {1, 1, 0, Kind::kFamily, 1, 0, 0, {0, 1, 0, -1}},
      {-3, 5, 7, Kind::kFamily, 1, -14, -7, {1, 5, 2, 3}},
      {3, -5, 7, Kind::kFamily, 1, 14, 7, {4, 5, 1, 3}},
      {4, 6, 7, Kind::kNotDivisible, 2, 0, 0, {}},
      {0, 0, 0, Kind::kEveryPair, 0, 0, 0, {}},
      {0, 0, 5, Kind::kNoPair, 0, 0, 0, {}},
      // One coefficient 0: the other unknown is t itself.
      {0, 5, 10, Kind::kFamily, 5, 0, 2, {0, 1, 2, 0}},
      {0, -5, 10, Kind::kFamily, 5, 0, -2, {0, 1, -2, 0}},
      {5, 0, 10, Kind::kFamily, 5, 2, 0, {2, 0, 0, 1}},
      {5, 0, -10, Kind::kFamily, 5, -2, 0, {-2, 0, 0, 1}},
      {0, 5, 7, Kind::kNotDivisible, 5, 0, 0, {}},
      // 2^31 as d, as a step, and in X0; X0 = x % 2^31 with Y0 near 2^62.
      {INT_MIN, INT_MIN, INT_MIN, Kind::kFamily, std::int64_t{1} << 31, 0, 1, {0, 1, 1, -1}},
      {INT_MIN, 0, INT_MIN, Kind::kFamily, std::int64_t{1} << 31, 1, 0, {1, 0, 0, 1}},
      {2147483647, -1, 5, Kind::kFamily, 1, 0, -5, {0, 1, -5, 2147483647}},
      {3, INT_MIN, 1, Kind::kFamily, 1, 715827883, 1, {715827883, 2147483648, 1, 3}},
  };
  for (const auto& c : cases) {
    const Solution s = solve(c.a, c.b, c.c);
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.d, c.d);
    if (c.kind == Kind::kFamily) {
      EXPECT_EQ(s.x, c.x);
      EXPECT_EQ(s.y, c.y);
      EXPECT_EQ(s.family.x0, c.family.x0);
      EXPECT_EQ(s.family.xt, c.family.xt);
      EXPECT_EQ(s.family.y0, c.family.y0);
      EXPECT_EQ(s.family.yt, c.family.yt);
    }
  }
}

// For edge-weighted random equations: d is the gcd, the kind is right, and
// a family solves the equation at every t and holds all its solutions: its
// steps are |b|/d and -(a/d)(sign b), so that X grows with t, from the least
// X >= 0 (or, with a coefficient 0, the free unknown); Euclid's pair times
// c/d solves the equation too.
TEST(Solution, FamiliesAreExactAndComplete) {
  std::mt19937_64 random(22);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  const auto value = [&]() { return testing::edge_weighted(random); };
  for (int i = 0; i < 200000; ++i) {
    const int a = value();
    const int b = value();
    const int c = value();
    const Solution s = solve(a, b, c);
    const std::int64_t d = std::gcd(std::int64_t{a}, std::int64_t{b});
    ASSERT_EQ(s.d, d) << a << " " << b;
    if (d == 0) {
      ASSERT_EQ(s.kind, c == 0 ? Kind::kEveryPair : Kind::kNoPair);
      continue;
    }
    if (c % d != 0) {
      ASSERT_EQ(s.kind, Kind::kNotDivisible) << a << " " << b << " " << c;
      continue;
    }
    ASSERT_EQ(s.kind, Kind::kFamily) << a << " " << b << " " << c;
    const Family& f = s.family;
    for (const Int128 t : {Int128{0}, Int128{1}, Int128{-7}, Int128{1} << 31}) {
      const Int128 x = f.x0 + f.xt * t;
      const Int128 y = f.y0 + f.yt * t;
      ASSERT_EQ(Int128{a} * x + Int128{b} * y, c) << a << " " << b << " " << c;
    }
    ASSERT_EQ(Int128{a} * s.x + Int128{b} * s.y, c) << a << " " << b << " " << c;
    if (a == 0) {
      EXPECT_TRUE(f.xt == 1 && f.yt == 0 && f.x0 == 0);
    } else if (b == 0) {
      EXPECT_TRUE(f.xt == 0 && f.yt == 1 && f.y0 == 0);
    } else {
      const std::int64_t sign = b < 0 ? -1 : 1;
      EXPECT_TRUE(f.xt == sign * b / d && f.yt == -sign * (a / d)) << a << " " << b;
      EXPECT_TRUE(f.x0 >= 0 && f.x0 < f.xt) << a << " " << b << " " << c;
    }
  }
}

}  // namespace
}  // namespace diofantina
