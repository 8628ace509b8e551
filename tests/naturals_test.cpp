// --naturais: how many solutions are natural and positive, and which.
#include "answer/naturals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "answer/judge.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "expected_texts.h"
#include "in_memory.h"
#include "transcript.h"

namespace diofantina {
namespace {

using testing::family;
using testing::infinitely_many_from;
using testing::kEveryPair;
using testing::kInfinitelyMany;
using testing::kNoneCounted;
using testing::kNoPair;
using testing::kNoSolution;
using testing::naturals;
using testing::one_solution;
using testing::right_sides;
using testing::solutions;

// Runs judge into a string, so that a test can compare the whole text for one equation aX + bY =
// c, or only its end.
std::string judged(int a, int b, int c, Options options) {
  testing::StringOutput out;
  judge(out, a, b, c, options);
  return out.out;
}

// For 3X + 5Y = 30 the family is X = 5t, Y = 6 - 3t. Both are at least 0 for t from 0 to 2, which
// gives three natural solutions, and both are at least 1 for t = 1 alone, which gives one positive
// solution. The two counts differ whenever an end of the range has a zero in it, as (0, 6) and
// (10, 0) do here.
TEST(Naturals, CountsAfterTheCompleteFamilyForEverySignAndEdge) {
  const std::string& none = kNoneCounted;
  const struct {
    int a, b, c;
    // The whole output, in order: the family or the verdict, the natural count, the positive
    // count, the pairs if there are at most ten, then the line of the right-hand sides. That last
    // line needs a and b both positive, and comes even with no integer solution, as for 4, 6, 7.
    // Its last number is ab/d - a - b, with d the gcd: 24/2 - 4 - 6 = 2.
    std::string lines;
  } cases[] = {
      {3, 5, 30,
       family("5t", "6 - 3t") +
           naturals(solutions(3, 0, 2), one_solution(1), "(0, 6), (5, 3), (10, 0)") +
           right_sides(3, 5, 1, 7)},
      {-3, -5, -30,
       family("5t", "6 - 3t") +
           naturals(solutions(3, 0, 2), one_solution(1), "(0, 6), (5, 3), (10, 0)")},
      {3, -5, 7,
       family("4 + 5t", "1 + 3t") + naturals(infinitely_many_from(0), infinitely_many_from(0))},
      {-3, 5, 7,
       family("1 + 5t", "2 + 3t") + naturals(infinitely_many_from(0), infinitely_many_from(0))},
      {4, 6, 10,
       family("1 + 3t", "1 - 2t") + naturals(one_solution(0), one_solution(0), "(1, 1)") +
           right_sides(4, 6, 2, 2)},
      {3, 5, 0,
       family("5t", "-3t") + naturals(one_solution(0), none, "(0, 0)") + right_sides(3, 5, 1, 7)},
      {3, 5, -1, family("3 + 5t", "-2 - 3t") + naturals(none, none) + right_sides(3, 5, 1, 7)},
      {0, 5, 10, family("t", "2") + naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, -5, 10, family("t", "-2") + naturals(none, none)},
      {4, 0, 0, family("0", "t") + naturals(infinitely_many_from(0), none)},
      {4, 0, -8, family("-2", "t") + naturals(none, none)},
      {4, 6, 7, kNoSolution + right_sides(4, 6, 2, 2)},
      {0, 0, 5, kNoPair},
      {0, 0, 0, kEveryPair + naturals(kInfinitelyMany, kInfinitelyMany)},
      {1, 1, 9,
       family("t", "9 - t") +
           naturals(
               solutions(10, 0, 9), solutions(8, 1, 8),
               "(0, 9), (1, 8), (2, 7), (3, 6), (4, 5), (5, 4), (6, 3), (7, 2), (8, 1), (9, 0)") +
           right_sides(1, 1, 1, -1)},
      {1, 1, 10,
       family("t", "10 - t") + naturals(solutions(11, 0, 10), solutions(9, 1, 9)) +
           right_sides(1, 1, 1, -1)},
      {1, 1, INT_MAX,
       family("t", "2147483647 - t") +
           naturals(solutions(2147483648, 0, 2147483647), solutions(2147483646, 1, 2147483646)) +
           right_sides(1, 1, 1, -1)},
      {-1, -1, INT_MIN,
       family("t", "2147483648 - t") +
           naturals(solutions(2147483649U, 0, 2147483648), solutions(2147483647, 1, 2147483647))},
      {2, 3, INT_MAX,
       family("2 + 3t", "715827881 - 2t") +
           naturals(solutions(357913941, 0, 357913940), solutions(357913941, 0, 357913940)) +
           right_sides(2, 3, 1, 1)},
      {INT_MIN, INT_MIN, INT_MIN,
       family("t", "1 - t") + naturals(solutions(2, 0, 1), none, "(0, 1), (1, 0)")},
      {INT_MAX, INT_MAX, INT_MAX,
       family("t", "1 - t") + naturals(solutions(2, 0, 1), none, "(0, 1), (1, 0)") +
           right_sides(2147483647, 2147483647, 2147483647, -2147483647)},
      {1, INT_MAX, INT_MAX,
       family("2147483647t", "1 - t") +
           naturals(solutions(2, 0, 1), none, "(0, 1), (2147483647, 0)") +
           right_sides(1, 2147483647, 1, -1)},
      {INT_MAX, 1, INT_MIN,
       family("t", "-2147483648 - 2147483647t") + naturals(none, none) +
           right_sides(2147483647, 1, 1, -1)},
      {INT_MIN, -1, 5, family("t", "-5 - 2147483648t") + naturals(none, none)},
      {1, -1, INT_MIN,
       family("t", "2147483648 + t") + naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {INT_MIN, INT_MAX, INT_MAX,
       family("2147483647t", "1 + 2147483648t") +
           naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {INT_MAX, INT_MIN, -1,
       family("1 + 2147483648t", "1 + 2147483647t") +
           naturals(infinitely_many_from(0), infinitely_many_from(0))},
      {-1, 0, INT_MIN,
       family("2147483648", "t") + naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, INT_MIN, INT_MAX, kNoSolution},
      {62, 11, 788,
       family("1 + 11t", "66 - 62t") +
           naturals(solutions(2, 0, 1), solutions(2, 0, 1), "(1, 66), (12, 4)") +
           right_sides(62, 11, 1, 609)},
      {5, -11, 29,
       family("8 + 11t", "1 + 5t") + naturals(infinitely_many_from(0), infinitely_many_from(0))},
      {INT_MAX, 2147483646, 5,
       family("5 + 2147483646t", "-5 - 2147483647t") + naturals(none, none) +
           right_sides(2147483647, 2147483646, 1, 4611686007689969669)},
  };
  for (const auto& c : cases) {
    // Whole texts are compared, so a missing, extra or misplaced line fails. The rows with INT_MIN
    // and INT_MAX have counts and coefficients past 32 bits, such as the 2147483648 natural
    // solutions of X + Y = INT_MAX.
    EXPECT_EQ(judged(c.a, c.b, c.c, {.naturais = true}), c.lines)
        << c.a << " " << c.b << " " << c.c;
    // With --geral given too, the same.
    EXPECT_EQ(judged(c.a, c.b, c.c, {.geral = true, .naturais = true}), c.lines)
        << c.a << " " << c.b << " " << c.c;
  }
}

// The family is already part of the steps, so only the counts and the right-hand sides are added
// after them. Where no count applies and a or b is not positive, nothing is added.
TEST(Naturals, ComeAfterTheSteps) {
  const struct {
    int a, b, c;
    std::string lines;  // after the steps
  } cases[] = {
      {3, 5, 30,
       naturals(solutions(3, 0, 2), one_solution(1), "(0, 6), (5, 3), (10, 0)") +
           right_sides(3, 5, 1, 7)},
      {0, 5, 10, naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, 0, 0, naturals(kInfinitelyMany, kInfinitelyMany)},
      // No solution: the line of the right-hand sides alone, for a, b > 0.
      {4, 6, 7, right_sides(4, 6, 2, 2)},
      {-4, 6, 7, ""},
      {0, 0, 5, ""},
  };
  for (const auto& c : cases) {
    // The steps are taken from a run of the program itself, so this checks what is appended and
    // not the wording of the steps.
    EXPECT_EQ(judged(c.a, c.b, c.c, {.passos = true, .naturais = true}),
              judged(c.a, c.b, c.c, {.passos = true, .geral = true}) + c.lines)
        << c.a << " " << c.b << " " << c.c;
  }
}

// A count against the natural (least 0) or positive (least 1) solutions
// found by enumerating X, given in increasing X, for the family printed.
std::string wrong_count(const testing::Verdict::Count& count, const testing::Verdict& v,
                        const std::vector<std::pair<int, int>>& found) {
  using K = testing::Verdict::Count::Kind;
  // The result is the reason for a mismatch, and an empty string means agreement; the caller
  // compares it with "" so that a failure prints the reason.
  if (found.empty()) {
    return count.kind == K::kNone ? "" : "solutions where there are none";
  }
  // An unbounded count is wrong here as well: with a and b positive and c fixed, X and Y can't
  // grow without limit, so the solutions found are finite in number.
  if (count.kind != K::kBounded || count.n != found.size()) {
    return "not the number found";
  }
  // b > 0: X grows with t, so the ends are the least and the greatest X.
  if (v.x0 + v.xt * count.low != found.front().first ||
      v.x0 + v.xt * count.high != found.back().first) {
    // The ends are values of t and must be turned into X first. For 3, 5, 30 the natural range 0
    // to 2 gives X = 0 + 5 * 0 = 0 and 0 + 5 * 2 = 10, the first and last X found.
    return "ends that are not those of the least and greatest X";
  }
  return "";
}

TEST(Naturals, EveryCountIsWhatEnumeratingXFinds) {
  // Each a gets one run of the dialogue over all its b and c, 40 * 401 = 16040 equations, so the
  // reader and the dialogue are exercised along with the counts.
  for (int a = 1; a <= 40; ++a) {
    std::string input;
    for (int b = 1; b <= 40; ++b) {
      for (int c = 0; c <= 400; ++c) {
        input += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
      }
    }
    NumberReader in(testing::from_string(input));
    testing::StringOutput out;
    testing::ScriptedKeys no_console({}, false);
    ASSERT_EQ(run_dialogue(in, out, no_console, {.naturais = true}).status, 0);
    const auto verdicts = testing::parse_transcript(out.out, false, true);
    ASSERT_TRUE(verdicts.has_value()) << a;
    ASSERT_EQ(verdicts->size(), 40U * 401U);
    std::size_t i = 0;
    for (int b = 1; b <= 40; ++b) {
      for (int c = 0; c <= 400; ++c) {
        // Verdicts are matched to equations by position alone, so these loops must visit b and c
        // in the order in which the input was written. The index moves on before the early
        // continue below, which keeps later verdicts aligned.
        const testing::Verdict& v = (*verdicts)[i++];
        std::vector<std::pair<int, int>> natural;
        std::vector<std::pair<int, int>> positive;
        // Stopping at aX <= c keeps c - aX from going negative, so every Y found is at least 0 and
        // needs no test of its own. X rises, which gives wrong_count the order it relies on.
        for (int x = 0; a * x <= c; ++x) {
          if ((c - a * x) % b == 0) {
            const int y = (c - a * x) / b;
            natural.emplace_back(x, y);
            if (x > 0 && y > 0) {
              positive.emplace_back(x, y);
            }
          }
        }
        if (v.kind == testing::Verdict::Kind::kNoSolution) {
          ASSERT_FALSE(v.natural.has_value());
          continue;
        }
        ASSERT_TRUE(v.natural && v.positive) << a << " " << b << " " << c;
        ASSERT_EQ(wrong_count(*v.natural, v, natural), "") << a << " " << b << " " << c;
        ASSERT_EQ(wrong_count(*v.positive, v, positive), "") << a << " " << b << " " << c;
        std::vector<std::pair<int, int>> listed(v.pairs.begin(), v.pairs.end());
        // Up to ten natural solutions are listed, and from eleven on none is: X + Y = 9 lists its
        // ten pairs, X + Y = 10 has eleven and lists nothing.
        ASSERT_EQ(listed, natural.size() <= 10 ? natural : decltype(natural){})
            << a << " " << b << " " << c;
      }
    }
  }
}

// The line of the right-hand sides with a natural solution, for every a and b
// from 1 to 24 against every c up to ab found by trying every X: every
// multiple of d from the line's least on has one, and the largest it names
// has none.
TEST(Naturals, TheRightSidesWithANaturalSolutionAreThoseFoundByTrying) {
  for (int a = 1; a <= 24; ++a) {
    for (int b = 1; b <= 24; ++b) {
      const int d = std::gcd(a, b);
      const int reach = a * b + d;  // at most 24 * 24 + 24
      // One more than reach, since reach itself is used as an index.
      std::vector<bool> has(static_cast<std::size_t>(reach) + 1, false);
      for (int x = 0; a * x <= reach; ++x) {
        for (int y = 0; a * x + b * y <= reach; ++y) {
          const int sum = a * x + b * y;
          has[static_cast<std::size_t>(sum)] = true;
        }
      }
      int largest = -1;  // the largest multiple of d with none, up to ab
      // Only multiples of d can be sums of multiples of a and b, so the others are passed over.
      // With 3 and 5 the values with no natural solution are 1, 2, 4 and 7, and largest ends as 7.
      // With 1 and 1 there are none and it stays -1.
      for (int c = 0; c <= a * b; c += d) {
        if (!has[static_cast<std::size_t>(c)]) {
          largest = c;
        }
      }
      // The right-hand side 1 is arbitrary, because the line depends on a and b alone. What comes
      // before it varies, as 1 has an integer solution only when d is 1, so just the end is
      // compared.
      const std::string line = judged(a, b, 1, {.naturais = true});
      EXPECT_TRUE(line.ends_with(right_sides(a, b, d, largest < 0 ? -1 : largest)))
          << a << " " << b << ": " << line;
      // By the choice of largest, the multiples above it up to ab are known to have a solution; ab
      // + d is the one this loop adds, and the reason reach goes past ab.
      for (int c = largest < 0 ? 0 : largest + d; c <= a * b + d; c += d) {
        ASSERT_TRUE(has[static_cast<std::size_t>(c)]) << a << " " << b << " " << c;
      }
    }
  }
}

// Exact in 64 bits for the largest: F reaches about 2^62.
TEST(Naturals, TheRightSidesAreExactForTheLargestCoefficients) {
  // The value f is ab/d - a - b. For 65536 and 65537 it is 4295032832 - 131073 = 4294901759,
  // already past a signed 32-bit int. Where one coefficient divides the other, as 1073741823
  // divides 2147483646, it is negative: every multiple of d from 0 on has a natural solution, and
  // the row says -1.
  const struct {
    int a, b;
    std::int64_t d, f;
  } cases[] = {
      {INT_MAX, INT_MAX - 1, 1, 4611686007689969669},
      {INT_MAX, INT_MAX, INT_MAX, -1},
      {65536, 65537, 1, 4294901759},
      {2147483646, 1073741823, 1073741823, -1},
      {2147483646, 1073741822, 2, 1152921498164396038},
      {1, INT_MAX, 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(judged(c.a, c.b, 0, {.naturais = true}).ends_with(right_sides(c.a, c.b, c.d, c.f)))
        << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace diofantina
