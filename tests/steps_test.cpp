// --passos: the steps printed after each verdict.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "answer/judge.h"
#include "dialogue/dialogue.h"
#include "expected_texts.h"
#include "in_memory.h"
#include "transcript.h"

namespace diofantina {
namespace {

// The lines --passos prints after the verdict on a, b and c, read back as
// one cycle of the dialogue: the verdict must be one of the program's, whole,
// and every step a line of its own after it.
std::vector<std::string> steps_of(int a, int b, int c, bool geral) {
  // The verdict and its steps are parsed from captured output. If that output does not parse, or
  // holds other than one verdict, the test is marked failed but keeps running; the empty list
  // returned then also differs from what the callers expect, since each of their cases has at
  // least one step.
  testing::StringOutput out;
  judge(out, a, b, c, {.passos = true, .geral = geral});
  const auto verdicts = testing::parse_transcript(testing::cycle(out.out), /*steps=*/true);
  if (!verdicts.has_value() || verdicts->size() != 1) {
    ADD_FAILURE() << "not one verdict and its steps: " << out.out;
    return {};
  }
  return verdicts->front().steps;
}

// The whole output is compared, so tabs, line breaks and the mark count too. Rows 2 to 5 each come
// from the two above: 3 / 5 = 0 leaves 3, 5 / 3 = 1 leaves 2, 3 / 2 = 1 leaves 1, and 2 / 1 = 2
// leaves 0. Without geral the family starts at Euclid's pair times k, 14 and -7, and is not
// brought down to the smaller X = 4.
TEST(Steps, WorkedTableOfThreeAndFive) {
  testing::StringOutput out;
  judge(out, 3, 5, 7, {.passos = true});
  EXPECT_EQ(out.out, testing::family("14 + 5t", "-7 - 3t") +
                         "\nEuclides estendido, em cada linha r = 3*u + 5*v:"
                         "\nlinha\tr\tq\tu\tv"
                         "\n0\t3\t\t1\t0"
                         "\n1\t5\t\t0\t1"
                         "\n2\t3\t0\t1\t0"
                         "\n3\t2\t1\t-1\t1"
                         "\n4\t1\t1\t2\t-1\t<- mdc"
                         "\n5\t0\t2\t-5\t3"
                         "\n3*2 + 5*(-1) = 1"
                         "\nk = 7 / 1 = 7"
                         "\nX0 = 7*2 = 14"
                         "\nY0 = 7*(-1) = -7");
}

// A coefficient that is not positive is named only when d divides c: for 4, -6 and 7 the remainder
// 1 already decides, so the sign of b goes unmentioned. With b = 0 that reason stands alone, with
// no remainders before it. The cases with a = b = 0 run with geral and expect a single line.
TEST(Steps, VerdictsWithoutAFamilyGiveTheRemaindersAndTheReason) {
  const struct {
    int a, b, c;
    bool geral;
    std::vector<std::string> steps;
  } cases[] = {
      {4,
       6,
       7,
       false,
       {"Restos de mdc(4, 6): 4, 6, 4, 2, 0", "d = 2, o ultimo resto nao nulo",
        "Resto de 7 por 2: 1, entao d = 2 nao divide c = 7"}},
      {-2,
       4,
       6,
       false,
       {"Restos de mdc(-2, 4) = mdc(2, 4): 2, 4, 2, 0", "d = 2, o ultimo resto nao nulo",
        "Resto de 6 por 2: 0, entao d = 2 divide c = 6", "a = -2 nao e positivo"}},
      {4,
       -6,
       7,
       false,
       {"Restos de mdc(4, -6) = mdc(4, 6): 4, 6, 4, 2, 0", "d = 2, o ultimo resto nao nulo",
        "Resto de 7 por 2: 1, entao d = 2 nao divide c = 7"}},
      {0,
       -5,
       10,
       false,
       {"Restos de mdc(0, -5) = mdc(0, 5): 0, 5, 0", "d = 5, o ultimo resto nao nulo",
        "Resto de 10 por 5: 0, entao d = 5 divide c = 10", "a = 0 e b = -5 nao sao positivos"}},
      {-6,
       -4,
       2,
       false,
       {"Restos de mdc(-6, -4) = mdc(6, 4): 6, 4, 2, 0", "d = 2, o ultimo resto nao nulo",
        "Resto de 2 por 2: 0, entao d = 2 divide c = 2", "a = -6 e b = -4 nao sao positivos"}},
      // The remainder of a negative c is that of the division taught in
      // school, 0 <= r < d.
      {4,
       6,
       -7,
       false,
       {"Restos de mdc(4, 6): 4, 6, 4, 2, 0", "d = 2, o ultimo resto nao nulo",
        "Resto de -7 por 2: 1, entao d = 2 nao divide c = -7"}},
      {-7,
       -3,
       5,
       false,
       {"Restos de mdc(-7, -3) = mdc(7, 3): 7, 3, 1, 0", "d = 1, o ultimo resto nao nulo",
        "Resto de 5 por 1: 0, entao d = 1 divide c = 5", "a = -7 e b = -3 nao sao positivos"}},
      {-2147483648,
       6,
       -3,
       false,
       {"Restos de mdc(-2147483648, 6) = mdc(2147483648, 6): 2147483648, 6, 2, 0",
        "d = 2, o ultimo resto nao nulo", "Resto de -3 por 2: 1, entao d = 2 nao divide c = -3"}},
      {5, 0, 9, false, {"b = 0 nao e positivo"}},
      {0, 0, 5, true, {"a = b = 0, entao a*X + b*Y = 0 para todo X e Y, e c = 5 nao e 0"}},
      {0, 0, 0, true, {"a = b = 0, entao a*X + b*Y = 0 = c para todo X e Y"}},
  };
  for (const auto& e : cases) {
    EXPECT_EQ(steps_of(e.a, e.b, e.c, e.geral), e.steps) << e.a << " " << e.b << " " << e.c;
  }
}

// One printed row of the table, where r should equal a*s + b*t. has_q keeps an empty quotient
// field apart from a printed 0, such as the one in row 2 for 3 and 5.
struct Row {
  std::int64_t r = 0;
  std::int64_t q = 0;
  std::int64_t s = 0;
  std::int64_t t = 0;
  bool has_q = false;
  bool marked = false;
};

// The entire field must be a number: "12x" stops short of the end and fails the test. The failure
// does not end the run, and a field with no number in it yields 0.
std::int64_t number(std::string_view field) {
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
  EXPECT_TRUE(ec == std::errc{} && end == field.data() + field.size()) << field;
  return n;
}

// The table's rows, from the lines after its heading: row, r, q, s, t and the
// mark, tab-separated.
std::vector<Row> table_rows(const std::vector<std::string>& lines) {
  std::vector<Row> rows;
  // Starts past the heading and the column names, and stops at the first line without a tab, which
  // is where the steps after the table begin.
  for (std::size_t k = 2; k < lines.size() && lines[k].find('\t') != std::string::npos; ++k) {
    std::vector<std::string_view> fields;
    std::string_view line = lines[k];
    // Splits at each tab and keeps empty fields, so rows 0 and 1 still give five fields although
    // their quotient is blank. At the last field find gives npos; the line is then emptied whole,
    // because npos + 1 would wrap to 0 and remove nothing.
    for (std::size_t tab = 0; tab != std::string_view::npos;) {
      tab = line.find('\t');
      fields.push_back(line.substr(0, tab));
      line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    EXPECT_TRUE(fields.size() == 5 || (fields.size() == 6 && fields[5] == "<- mdc")) << lines[k];
    EXPECT_EQ(number(fields[0]), static_cast<std::int64_t>(rows.size())) << lines[k];
    Row row;
    row.r = number(fields[1]);
    row.has_q = !fields[2].empty();
    row.q = row.has_q ? number(fields[2]) : 0;
    row.s = number(fields[3]);
    row.t = number(fields[4]);
    row.marked = fields.size() == 6;
    rows.push_back(row);
  }
  return rows;
}

// Every printed row is a*s + b*t = r for the table's a and b, its quotient
// that of the two remainders before it, the last remainder 0 and the marked
// row the last non-zero one, whose remainder is the gcd; and all the steps are
// those worked out independently.
TEST(Steps, TablesHoldTheirInvariants) {
  // The row count includes the two starting rows and the final remainder 0. Putting the smaller
  // number first costs one row, whose quotient is 0: 3, 5 takes 6 rows and 5, 3 takes 5. With b =
  // 0 the table ends at its two starting rows. The longest case uses neighbouring Fibonacci
  // numbers, whose quotients are nearly all 1.
  const struct {
    int a, b, c;
    bool geral;
    std::size_t rows;
  } cases[] = {
      {3, 5, 7, false, 6},
      {5, 3, 7, false, 5},
      {4, 6, 10, false, 5},
      {7, 7, 7, false, 3},
      {10, 5, 5, false, 3},
      {5, 10, 5, false, 4},
      {1134903170, 1836311903, 1, false, 47},  // the longest table
      {1836311903, 1134903170, 1, false, 46},
      {-4, 6, 10, true, 5},
      {4, -6, 7, true, 5},
      {0, 5, 15, true, 3},
      {3, 0, 9, true, 2},
      {INT_MIN, -1, 5, true, 3},
      {INT_MAX, INT_MIN, -1, true, 5},
      {-1134903170, -1836311903, INT_MIN, true, 47},
  };
  for (const auto& e : cases) {
    const std::vector<std::string> lines = steps_of(e.a, e.b, e.c, e.geral);
    EXPECT_EQ(lines, testing::expected_steps(e.a, e.b, e.c, e.geral));
    // With geral the table is built on absolute values. The widening comes before std::abs because
    // |INT_MIN| = 2^31 does not fit an int. The cases without geral have positive coefficients
    // already.
    const std::int64_t a = e.geral ? std::abs(std::int64_t{e.a}) : e.a;
    const std::int64_t b = e.geral ? std::abs(std::int64_t{e.b}) : e.b;
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Euclides estendido, em cada linha r = " + std::to_string(a) + "*u + " +
                            std::to_string(b) + "*v:");
    EXPECT_EQ(lines[1], "linha\tr\tq\tu\tv");
    const std::vector<Row> rows = table_rows(lines);
    ASSERT_EQ(rows.size(), e.rows) << e.a << " " << e.b;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const Row& row = rows[k];
      EXPECT_EQ(a * row.s + b * row.t, row.r) << e.a << " " << e.b << ", row " << k;
      EXPECT_EQ(row.has_q, k >= 2) << e.a << " " << e.b << ", row " << k;
      if (k >= 2) {
        // The divisor is a remainder above the current row; only the last row may hold 0, so a
        // correct table never divides by zero here.
        EXPECT_EQ(row.q, rows[k - 2].r / rows[k - 1].r) << e.a << " " << e.b << ", row " << k;
      }
      // The mark belongs to the row just above the final 0. In a table of two rows, as for 3 and
      // 0, that is row 0.
      EXPECT_EQ(row.marked, k + 2 == rows.size()) << e.a << " " << e.b << ", row " << k;
    }
    EXPECT_EQ(rows.back().r, 0);
    EXPECT_EQ(rows[rows.size() - 2].r, std::gcd(a, b));
  }
}

}  // namespace
}  // namespace diofantina
