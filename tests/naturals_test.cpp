// --naturais: how many solutions are natural and positive, and which.
#include "dialogue/naturals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/judge.h"
#include "dialogue/number_reader.h"
#include "expected_texts.h"
#include "in_memory.h"
#include "transcript.h"

namespace diofantina {
namespace {

using testing::family;
using testing::infinitely_many_from;
using testing::infinitely_many_up_to;
using testing::kEveryPair;
using testing::kInfinitelyMany;
using testing::kNoneCounted;
using testing::kNoPair;
using testing::kNoSolution;
using testing::naturals;
using testing::one_solution;
using testing::solutions;

std::string judged(int a, int b, int c, Options options) {
  testing::StringOutput out;
  judge(out, a, b, c, options);
  return out.out;
}

TEST(Naturals, CountsAfterTheCompleteFamilyForEverySignAndEdge) {
  const std::string& none = kNoneCounted;
  const struct {
    int a, b, c;
    std::string lines;
  } cases[] = {
      {3, 5, 30,
       family("60 + 5t", "-30 - 3t") +
           naturals(solutions(3, -12, -10), one_solution(-11), "(0, 6), (5, 3), (10, 0)")},
      // Both negative: the same pairs, in increasing t.
      {-3, -5, -30,
       family("60 - 5t", "-30 + 3t") +
           naturals(solutions(3, 10, 12), one_solution(11), "(10, 0), (5, 3), (0, 6)")},
      // Opposite signs: infinitely many, on one side.
      {3, -5, 7,
       family("14 - 5t", "7 - 3t") + naturals(infinitely_many_up_to(2), infinitely_many_up_to(2))},
      {-3, 5, 7,
       family("-14 + 5t", "-7 + 3t") + naturals(infinitely_many_from(3), infinitely_many_from(3))},
      // d = 2, and the complete family's t, not the plain one's.
      {4, 6, 10,
       family("-5 + 3t", "5 - 2t") + naturals(one_solution(2), one_solution(2), "(1, 1)")},
      // c = 0: only (0, 0) is natural, none positive; c < 0: none.
      {3, 5, 0, family("0 + 5t", "0 - 3t") + naturals(one_solution(0), none, "(0, 0)")},
      {3, 5, -1, family("-2 + 5t", "1 - 3t") + naturals(none, none)},
      // One unknown free: t is that unknown.
      {0, 5, 10, family("t", "2") + naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, -5, 10, family("t", "-2") + naturals(none, none)},
      {4, 0, 0, family("0", "t") + naturals(infinitely_many_from(0), none)},
      {4, 0, -8, family("-2", "t") + naturals(none, none)},
      // No solution, none of them: no lines.
      {4, 6, 7, kNoSolution},
      {0, 0, 5, kNoPair},
      {0, 0, 0, kEveryPair + naturals(kInfinitelyMany, kInfinitelyMany)},
      // 10 natural solutions are listed, 11 are not.
      {1, 1, 9,
       family("0 + 1t", "9 - 1t") +
           naturals(
               solutions(10, 0, 9), solutions(8, 1, 8),
               "(0, 9), (1, 8), (2, 7), (3, 6), (4, 5), (5, 4), (6, 3), (7, 2), (8, 1), (9, 0)")},
      {1, 1, 10, family("0 + 1t", "10 - 1t") + naturals(solutions(11, 0, 10), solutions(9, 1, 9))},
      // The most natural solutions a 32-bit equation has: 2^31 + 1.
      {1, 1, INT_MAX,
       family("0 + 1t", "2147483647 - 1t") +
           naturals(solutions(2147483648U, 0, 2147483647), solutions(2147483646, 1, 2147483646))},
      {-1, -1, INT_MIN,
       family("0 - 1t", "2147483648 + 1t") + naturals(solutions(2147483649U, -2147483648, 0),
                                                      solutions(2147483647, -2147483647, -1))},
      {2, 3, INT_MAX,
       family("-2147483647 + 3t", "2147483647 - 2t") +
           naturals(solutions(357913941, 715827883, 1073741823),
                    solutions(357913941, 715827883, 1073741823))},
      // INT_MIN and INT_MAX in each place.
      {INT_MIN, INT_MIN, INT_MIN,
       family("0 - 1t", "1 + 1t") + naturals(solutions(2, -1, 0), none, "(1, 0), (0, 1)")},
      {INT_MAX, INT_MAX, INT_MAX,
       family("0 + 1t", "1 - 1t") + naturals(solutions(2, 0, 1), none, "(0, 1), (1, 0)")},
      {1, INT_MAX, INT_MAX,
       family("2147483647 + 2147483647t", "0 - 1t") +
           naturals(solutions(2, -1, 0), none, "(0, 1), (2147483647, 0)")},
      {INT_MAX, 1, INT_MIN, family("0 + 1t", "-2147483648 - 2147483647t") + naturals(none, none)},
      {INT_MIN, -1, 5, family("0 - 1t", "-5 + 2147483648t") + naturals(none, none)},
      {1, -1, INT_MIN,
       family("0 - 1t", "2147483648 - 1t") +
           naturals(infinitely_many_up_to(0), infinitely_many_up_to(-1))},
      {INT_MIN, INT_MAX, INT_MAX,
       family("-2147483647 + 2147483647t", "-2147483647 + 2147483648t") +
           naturals(infinitely_many_from(1), infinitely_many_from(2))},
      {INT_MAX, INT_MIN, -1,
       family("1 - 2147483648t", "1 - 2147483647t") +
           naturals(infinitely_many_up_to(0), infinitely_many_up_to(0))},
      {-1, 0, INT_MIN,
       family("2147483648", "t") + naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, INT_MIN, INT_MAX, kNoSolution},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(judged(c.a, c.b, c.c, {.naturais = true}), c.lines)
        << c.a << " " << c.b << " " << c.c;
    // With --geral given too, the same.
    EXPECT_EQ(judged(c.a, c.b, c.c, {.geral = true, .naturais = true}), c.lines)
        << c.a << " " << c.b << " " << c.c;
  }
}

TEST(Naturals, ComeAfterTheSteps) {
  const struct {
    int a, b, c;
    std::string lines;  // after the steps
  } cases[] = {
      {3, 5, 30, naturals(solutions(3, -12, -10), one_solution(-11), "(0, 6), (5, 3), (10, 0)")},
      {0, 5, 10, naturals(infinitely_many_from(0), infinitely_many_from(1))},
      {0, 0, 0, naturals(kInfinitelyMany, kInfinitelyMany)},
      {4, 6, 7, ""},
      {0, 0, 5, ""},
  };
  for (const auto& c : cases) {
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
  if (found.empty()) {
    return count.kind == K::kNone ? "" : "solutions where there are none";
  }
  if (count.kind != K::kBounded || count.n != found.size()) {
    return "not the number found";
  }
  // b > 0: X grows with t, so the ends are the least and the greatest X.
  if (v.x0 + v.xt * count.low != found.front().first ||
      v.x0 + v.xt * count.high != found.back().first) {
    return "ends that are not those of the least and greatest X";
  }
  return "";
}

TEST(Naturals, EveryCountIsWhatEnumeratingXFinds) {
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
        const testing::Verdict& v = (*verdicts)[i++];
        std::vector<std::pair<int, int>> natural;
        std::vector<std::pair<int, int>> positive;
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
        ASSERT_EQ(listed, natural.size() <= 10 ? natural : decltype(natural){})
            << a << " " << b << " " << c;
      }
    }
  }
}

}  // namespace
}  // namespace diofantina
