// --geral: the complete family for every a and b, in natural signs.
#include "dialogue/general.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "in_memory.h"

namespace diofantina {
namespace {

std::string judged(int a, int b, int c) {
  testing::StringOutput out;
  judge_general(out, a, b, c, /*passos=*/false);
  return out.out;
}

TEST(General, VerdictsAndFamiliesForEverySign) {
  const struct {
    int a, b, c;
    const char* verdict;
  } cases[] = {
      // d = 2 > 1: every solution, not every second one.
      {4, 6, 10, "Solucao:\nX = -5 + 3t\tY = 5 - 2t"},
      {-4, 6, 10, "Solucao:\nX = 5 + 3t\tY = 5 + 2t"},
      {4, -6, 10, "Solucao:\nX = -5 - 3t\tY = -5 - 2t"},
      {-4, -6, 10, "Solucao:\nX = 5 - 3t\tY = -5 + 2t"},
      {3, 5, 7, "Solucao:\nX = 14 + 5t\tY = -7 - 3t"},  // d = 1: the plain family
      {4, 6, 7, "\nNao possui solucao DIOFANTINA "},
      {4, -6, 7, "\nNao possui solucao DIOFANTINA "},
      // One unknown free.
      {0, 5, 15, "Solucao:\nX = t\tY = 3"},
      {0, -5, 15, "Solucao:\nX = t\tY = -3"},
      {3, 0, 9, "Solucao:\nX = 3\tY = t"},
      {-3, 0, 9, "Solucao:\nX = -3\tY = t"},
      {0, 7, 5, "\nNao possui solucao DIOFANTINA "},
      {0, 0, 0, "\nTodo par de inteiros X, Y e solucao"},
      {0, 0, 5, "\nNenhum par de inteiros X, Y e solucao"},
      // |INT_MIN| = 2^31 in the table, in d and in the steps of t.
      {INT_MIN, 0, INT_MIN, "Solucao:\nX = 1\tY = t"},
      {0, INT_MIN, INT_MAX, "\nNao possui solucao DIOFANTINA "},
      {INT_MIN, INT_MIN, INT_MIN, "Solucao:\nX = 0 - 1t\tY = 1 + 1t"},
      {INT_MIN, -1, 5, "Solucao:\nX = 0 - 1t\tY = -5 + 2147483648t"},
      {INT_MAX, INT_MIN, -1, "Solucao:\nX = 1 - 2147483648t\tY = 1 - 2147483647t"},
      {-1, 0, INT_MIN, "Solucao:\nX = 2147483648\tY = t"},
  };
  for (const auto& e : cases) {
    EXPECT_EQ(judged(e.a, e.b, e.c), e.verdict) << e.a << " " << e.b << " " << e.c;
  }
}

}  // namespace
}  // namespace diofantina
