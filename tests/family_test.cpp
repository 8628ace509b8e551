// The t for which both unknowns of a family are at least a bound.
#include "euclid/family.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

namespace diofantina {
namespace {

// Exact for every product of two int64.
__extension__ using Int128 = __int128;

constexpr std::int64_t k62 = std::int64_t{1} << 62;
constexpr std::int64_t k31 = std::int64_t{1} << 31;

struct Expected {
  bool empty;
  std::optional<std::int64_t> low, high;
};

TEST(Family, RangesRoundTowardTheSolutionsForEverySign) {
  const struct {
    Family family;
    std::int64_t least;
    Expected range;
  } cases[] = {
      // 3X + 5Y = 30: X = 60 + 5t, Y = -30 - 3t.
      {{60, 5, -30, -3}, 0, {false, -12, -10}},
      {{60, 5, -30, -3}, 1, {false, -11, -11}},
      // Rounding of negative quotients both ways: -7/2 up is -3, down -4.
      {{7, 2, 0, 0}, 0, {false, -3, std::nullopt}},
      {{-7, 2, 0, 0}, 0, {false, 4, std::nullopt}},
      {{7, -2, 0, 0}, 0, {false, std::nullopt, 3}},
      {{-7, -2, 0, 0}, 0, {false, std::nullopt, -4}},
      {{-8, -2, 0, 0}, 0, {false, std::nullopt, -4}},  // exact
      {{-8, 2, 1, 0}, 1, {false, 5, std::nullopt}},
      // Both bounds on one side: the tighter one.
      {{14, -5, 7, -3}, 0, {false, std::nullopt, 2}},
      {{-14, 5, -7, 3}, 0, {false, 3, std::nullopt}},
      // A fixed unknown: all or nothing.
      {{0, 1, 2, 0}, 0, {false, 0, std::nullopt}},
      {{0, 1, 2, 0}, 1, {false, 1, std::nullopt}},
      {{0, 1, 0, 0}, 1, {true, std::nullopt, std::nullopt}},
      {{-2, 0, 0, 1}, 0, {true, std::nullopt, std::nullopt}},
      {{3, 0, 4, 0}, 1, {false, std::nullopt, std::nullopt}},  // every t
      // Bounds that cross.
      {{0, 1, -1, -1}, 0, {true, std::nullopt, std::nullopt}},
      // The ends of the dialogue's families: |x0| up to 2^62, steps 2^31.
      {{k62, -1, -k62, 1}, 0, {false, k62, k62}},
      {{-k62, 1, k62, -1}, 1, {true, std::nullopt, std::nullopt}},
      {{k62, -k31, 0, 1}, 0, {false, 0, std::int64_t{1} << 31}},
      {{-k62, k31, k62, -k31}, 0, {false, k31, k31}},
      {{-k62, 1, k62, -1}, 0, {false, k62, k62}},
      {{k62, 1, k62, -1}, 0, {false, -k62, k62}},
  };
  for (const auto& c : cases) {
    const TRange r = at_least(c.family, c.least);
    const Family& f = c.family;
    EXPECT_EQ(r.empty, c.range.empty) << f.x0 << " " << f.xt << " " << f.y0 << " " << f.yt;
    EXPECT_EQ(r.low, c.range.low) << f.x0 << " " << f.xt << " " << f.y0 << " " << f.yt;
    EXPECT_EQ(r.high, c.range.high) << f.x0 << " " << f.xt << " " << f.y0 << " " << f.yt;
  }
}

TEST(Family, CountsPastTheSignedRange) {
  const struct {
    std::int64_t low, high;
    std::uint64_t count;
  } cases[] = {
      {-12, -10, 3},
      {5, 5, 1},
      {0, k31, (std::uint64_t{1} << 31) + 1},
      {-k62, k62, (std::uint64_t{1} << 63) + 1},  // high - low is not an int64
  };
  for (const auto& c : cases) {
    const TRange r{.empty = false, .low = c.low, .high = c.high};
    EXPECT_EQ(r.count(), c.count) << c.low << " " << c.high;
  }
}

// Against the inequalities worked out in 128 bits: the ends hold and the
// t beyond them do not, and an open side is one where neither unknown
// shrinks. Families as large as the dialogue's, edges weighted.
TEST(Family, EveryRangeIsExactlyTheSolutionsOfTheInequalities) {
  // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same cases every run
  std::mt19937_64 rng(20261224);
  const std::int64_t edges[] = {0, 1, -1, 2, -2, k62, -k62, k62 - 1, -k62 + 1, k31, -k31};
  auto pick = [&](std::int64_t bound) {
    const std::uint64_t r = rng();
    if (r % 3 == 0) {
      const std::int64_t e = edges[(r >> 8) % std::size(edges)];
      return e > bound ? bound : e < -bound ? -bound : e;
    }
    return std::uniform_int_distribution<std::int64_t>(-bound, bound)(rng);
  };
  for (int round = 0; round < 200000; ++round) {
    const Family f{pick(k62), pick(k31), pick(k62), pick(k31)};
    const std::int64_t least = round % 2;
    const TRange r = at_least(f, least);
    auto holds = [&](Int128 t) { return f.x0 + f.xt * t >= least && f.y0 + f.yt * t >= least; };
    const std::string what = std::to_string(f.x0) + " " + std::to_string(f.xt) + " " +
                             std::to_string(f.y0) + " " + std::to_string(f.yt);
    if (r.empty) {
      // Empty: the bounds of the two unknowns cross, or a fixed one fails.
      const bool fixed_fails = (f.xt == 0 && f.x0 < least) || (f.yt == 0 && f.y0 < least);
      const bool opposite = (f.xt > 0 && f.yt < 0) || (f.xt < 0 && f.yt > 0);
      ASSERT_TRUE(fixed_fails || opposite) << what;
      if (!fixed_fails) {
        // The unknown that grows with t holds from its bound on, where the other fails.
        const bool x_up = f.xt > 0;
        const Int128 v0 = x_up ? f.x0 : f.y0;
        const Int128 vt = x_up ? f.xt : f.yt;
        Int128 from = (least - v0) / vt;
        while (v0 + vt * from < least) {
          ++from;
        }
        ASSERT_FALSE(holds(from)) << what;
        ASSERT_TRUE(v0 + vt * (from - 1) < least) << what;
      }
      continue;
    }
    ASSERT_FALSE(r.low && r.high && *r.low > *r.high) << what;
    if (r.low) {
      ASSERT_TRUE(holds(*r.low) && !holds(Int128{*r.low} - 1)) << what;
    } else {
      ASSERT_TRUE(f.xt <= 0 && f.yt <= 0) << what;
    }
    if (r.high) {
      ASSERT_TRUE(holds(*r.high) && !holds(Int128{*r.high} + 1)) << what;
    } else {
      ASSERT_TRUE(f.xt >= 0 && f.yt >= 0) << what;
    }
    ASSERT_TRUE(holds(r.low ? *r.low : r.high ? *r.high : 0)) << what;
  }
}

}  // namespace
}  // namespace diofantina
