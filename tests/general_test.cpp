// --geral: the complete family for every a and b, in natural signs.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "answer/judge.h"
#include "expected_texts.h"
#include "in_memory.h"

namespace diofantina {
namespace {

using testing::family;
using testing::kEveryPair;
using testing::kNoPair;
using testing::kNoSolution;

std::string judged(int a, int b, int c) {
  testing::StringOutput out;
  (void)judge(out, a, b, c, {.geral = true});
  return out.out;
}

TEST(General, VerdictsAndFamiliesForEverySign) {
  const struct {
    int a, b, c;
    std::string verdict;
  } cases[] = {
      // d = 2 > 1: every solution, not every second one; X0 the least X >=
      // 0, and X grows with t whatever the signs.
      {4, 6, 10, family("1 + 3t", "1 - 2t")},
      {-4, 6, 10, family("2 + 3t", "3 + 2t")},
      {4, -6, 10, family("1 + 3t", "-1 + 2t")},
      {-4, -6, 10, family("2 + 3t", "-3 - 2t")},
      {3, 5, 7, family("4 + 5t", "-1 - 3t")},
      // Written as a textbook writes it: no "0 +", no coefficient 1.
      {3, 5, 30, family("5t", "6 - 3t")},
      {62, 11, 788, family("1 + 11t", "66 - 62t")},
      {5, -11, 29, family("8 + 11t", "1 + 5t")},
      {-3, -5, -30, family("5t", "6 - 3t")},
      {1, 1, 0, family("t", "-t")},
      {1, -1, 5, family("t", "-5 + t")},
      {4, 6, 7, kNoSolution},
      {4, -6, 7, kNoSolution},
      // One unknown free.
      {0, 5, 15, family("t", "3")},
      {0, -5, 15, family("t", "-3")},
      {3, 0, 9, family("3", "t")},
      {-3, 0, 9, family("-3", "t")},
      {0, 7, 5, kNoSolution},
      {0, 0, 0, kEveryPair},
      {0, 0, 5, kNoPair},
      // |INT_MIN| = 2^31 in the table, in d and in the steps of t.
      {INT_MIN, 0, INT_MIN, family("1", "t")},
      {0, INT_MIN, INT_MAX, kNoSolution},
      {INT_MIN, INT_MIN, INT_MIN, family("t", "1 - t")},
      {INT_MIN, -1, 5, family("t", "-5 - 2147483648t")},
      {INT_MAX, INT_MIN, -1, family("1 + 2147483648t", "1 + 2147483647t")},
      {-1, 0, INT_MIN, family("2147483648", "t")},
  };
  for (const auto& e : cases) {
    EXPECT_EQ(judged(e.a, e.b, e.c), e.verdict) << e.a << " " << e.b << " " << e.c;
  }
}

}  // namespace
}  // namespace diofantina
