#include "euclid/euclid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace diofantina {
namespace {

TEST(Rem, TakesTheSignOfTheDividendAndIsZeroByMinusOne) {
  EXPECT_EQ(rem(7, -2), 1);
  EXPECT_EQ(rem(-7, 2), -1);
  EXPECT_EQ(rem(INT_MIN, -1), 0);
  EXPECT_EQ(rem(INT_MIN, INT_MIN), 0);
  EXPECT_EQ(rem(INT_MAX, INT_MIN), INT_MAX);
}

struct MdcCase {
  int a, b, result;
};

TEST(Mdc, Table) {
  const MdcCase cases[] = {
      {12, 18, 6},
      {18, 12, 6},
      {7, 7, 7},
      {0, 5, 5},
      {0, -5, -5},
      {-2, 4, -2},
      {4, -2, -2},
      {-4, 6, 2},
      {6, -4, 2},
      {-6, -4, -2},
      {1134903170, 1836311903, 1},
      {INT_MIN, -1, -1},
      {-1, INT_MIN, -1},
      {INT_MIN, INT_MIN, INT_MIN},
      {INT_MAX, INT_MIN, -1},
      {INT_MIN, 2, 2},
      {1, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mdc(c.a, c.b), c.result) << "mdc(" << c.a << ", " << c.b << ")";
  }
}

// The sequence a, b, a rem b, ... that mdc walks, down to its final 0.
TEST(MdcTerms, AreTheRemainderSequence) {
  const struct {
    int a, b;
    std::vector<int> terms;
  } cases[] = {
      {12, 18, {12, 18, 12, 6, 0}},     {18, 12, {18, 12, 6, 0}},  {0, 5, {0, 5, 0}},
      {-2, 4, {-2, 4, -2, 0}},          {-6, -4, {-6, -4, -2, 0}}, {INT_MIN, -1, {INT_MIN, -1, 0}},
      {1, INT_MIN, {1, INT_MIN, 1, 0}},
  };
  for (const auto& c : cases) {
    std::vector<int> terms;
    const int d = mdc_terms(c.a, c.b, [&](int r) { terms.push_back(r); });
    EXPECT_EQ(terms, c.terms) << c.a << ", " << c.b;
    EXPECT_EQ(d, terms[terms.size() - 2]) << c.a << ", " << c.b;
  }
}

// mdcab's table for a and b, which hands back the pair of its answer row.
EuclidTable table_of(std::int64_t a, std::int64_t b) {
  EuclidTable table;
  std::int64_t s = a;
  std::int64_t t = b;
  mdcab(s, t, table);
  EXPECT_EQ(s, table.answer()[EuclidTable::kU]) << a << ", " << b;
  EXPECT_EQ(t, table.answer()[EuclidTable::kV]) << a << ", " << b;
  return table;
}

struct MdcabCase {
  std::int64_t a, b, s, t;
};

TEST(Mdcab, Table) {
  const MdcabCase cases[] = {
      {3, 5, 2, -1},   {5, 3, -1, 2},
      {4, 6, -1, 1},   {6, 4, 1, -1},
      {12, 18, -1, 1}, {7, 7, 0, 1},
      {10, 5, 0, 1},   {5, 10, 1, 0},
      {1, 1, 0, 1},    {1134903170, 1836311903, -701408733, 433494437},
  };
  for (const auto& c : cases) {
    std::int64_t s = c.a;
    std::int64_t t = c.b;
    EuclidTable table;
    mdcab(s, t, table);
    EXPECT_EQ(s, c.s) << "mdcab(" << c.a << ", " << c.b << ")";
    EXPECT_EQ(t, c.t) << "mdcab(" << c.a << ", " << c.b << ")";
  }
}

TEST(EuclidTable, HoldsEveryStepOfTheWorkedExample) {
  const auto table = table_of(3, 5);
  // r, q, u, v per row; the answer is read from row 4.
  const std::int64_t expected[][4] = {
      {3, 0, 1, 0}, {5, 0, 0, 1}, {3, 0, 1, 0}, {2, 1, -1, 1}, {1, 1, 2, -1}, {0, 2, -5, 3},
  };
  ASSERT_EQ(table.filled, 6);
  for (int k = 0; k < table.filled; ++k) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(table.mat[k][col], expected[k][col]) << "row " << k << ", column " << col;
    }
  }
  EXPECT_EQ(table.answer(), table.mat[4]);
}

// Every row keeps a*u + b*v == r and holds the quotient of the two rows
// before it; the last row's remainder is 0 and the answer row's is the gcd.
void expect_rows_combine(std::int64_t a, std::int64_t b, const EuclidTable& table) {
  using T = EuclidTable;
  for (int k = 0; k < table.filled; ++k) {
    const std::int64_t* row = table.mat[k];
    ASSERT_EQ(a * row[T::kU] + b * row[T::kV], row[T::kR]) << a << ", " << b << ", row " << k;
    if (k >= 2) {
      ASSERT_EQ(row[T::kQ], table.mat[k - 2][T::kR] / table.mat[k - 1][T::kR])
          << a << ", " << b << ", row " << k;
    }
  }
  EXPECT_EQ(table.mat[table.filled - 1][T::kR], 0);
  EXPECT_EQ(table.answer()[T::kR], std::gcd(a, b));
}

struct RowsCase {
  std::int64_t a, b;
  int rows;
  int answer_row;
};

// The table takes the magnitudes of every 32-bit number, 2^31 and 0
// included; the longest chains fill 47 rows, within it.
TEST(EuclidTable, EveryRowIsACombinationOfTheArguments) {
  constexpr std::int64_t kTwo31 = std::int64_t{1} << 31;
  const RowsCase cases[] = {
      {3, 5, 6, 4},
      {1134903170, 1836311903, 47, 45},
      {1836311903, 1134903170, 46, 44},
      {7, 7, 3, 1},
      {10, 5, 3, 1},
      {5, 10, 4, 2},
      {INT_MAX, 1, 3, 1},
      {1, INT_MAX, 4, 2},
      {INT_MAX, INT_MAX - 1, 4, 2},
      {0, 5, 3, 1},  // the repeated row, then 0: b is the gcd
      {5, 0, 2, 0},  // no step at all: a is the gcd
      {kTwo31, 0, 2, 0},
      {0, kTwo31, 3, 1},
      {kTwo31, kTwo31, 3, 1},
      {kTwo31, 1, 3, 1},  // q = 2^31
      {1, kTwo31, 4, 2},
      {kTwo31, 3, 5, 3},  // the last t is -2^31
      {kTwo31, INT_MAX, 4, 2},
      {1836311903, kTwo31, 24, 22},
  };
  for (const auto& c : cases) {
    const auto table = table_of(c.a, c.b);
    EXPECT_EQ(table.filled, c.rows) << c.a << ", " << c.b;
    EXPECT_EQ(table.answer(), table.mat[c.answer_row]) << c.a << ", " << c.b;
    expect_rows_combine(c.a, c.b, table);
  }
}

// Random arguments, large and small: the same invariants in every row.
TEST(EuclidTable, EveryRowCombinesForRandomArguments) {
  std::mt19937 rng(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  std::uniform_int_distribution<std::int64_t> any(0, std::int64_t{1} << 31);
  for (int n = 0; n < 10000; ++n) {
    const std::int64_t a = any(rng);
    const std::int64_t b = n % 2 == 0 ? any(rng) : any(rng) % 1000 + 1;
    expect_rows_combine(a, b, table_of(a, b));
  }
}

void expect_bezout(int a, int b) {
  std::int64_t s = a;
  std::int64_t t = b;
  EuclidTable table;
  mdcab(s, t, table);
  const std::int64_t lhs = std::int64_t{a} * s + std::int64_t{b} * t;
  ASSERT_EQ(lhs, std::gcd(a, b)) << "a=" << a << " b=" << b << " s=" << s << " t=" << t;
  ASSERT_EQ(mdc(a, b), std::gcd(a, b)) << "a=" << a << " b=" << b;
}

TEST(Mdcab, GivesABezoutPairAcrossTheRange) {
  // The extremes: Fibonacci neighbours (the longest chains), the largest
  // values, and shared factors.
  const int edges[] = {1,         2,          3,          INT_MAX,   INT_MAX - 1, 1134903170,
                       701408733, 1836311903, 1073741824, 999999937, 65536 * 3};
  for (const int a : edges) {
    for (const int b : edges) {
      expect_bezout(a, b);
    }
  }
  std::mt19937 rng(12345);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  std::uniform_int_distribution<int> any(1, INT_MAX);
  std::uniform_int_distribution<int> small(1, 1000);
  for (int i = 0; i < 20000; ++i) {
    const int f = small(rng);
    expect_bezout(any(rng), any(rng));
    expect_bezout(any(rng) / f * f, small(rng) * f);
  }
}

}  // namespace
}  // namespace diofantina
