#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "dialogue/number_reader.h"
#include "expected_texts.h"
#include "in_memory.h"

namespace diofantina {
namespace {

constexpr Key kEscape = Key::kEscape;
constexpr Key kOther = Key::kOther;

using testing::cycle;
using testing::from_string;
using testing::kContinue;
using testing::kNoSolution;
using testing::kNotPositive;
using testing::plain_family;
using testing::ScriptedKeys;
using testing::StringOutput;

struct Session {
  std::string out;
  int status;
};

Session run(const std::string& input, std::deque<Key> keys, bool console = true) {
  NumberReader in(from_string(input));
  StringOutput out;
  ScriptedKeys k(std::move(keys), console);
  const int status = run_dialogue(in, out, k);
  return {out.out, status};
}

struct Equation {
  int a, b, c;
  std::string verdict;
};

TEST(Dialogue, VerdictsAndSolutionLines) {
  const Equation table[] = {
      {3, 5, 7, plain_family(14, 5, -7, 3)},
      {4, 6, 10, plain_family(-5, 6, 5, 4)},
      {6, 4, 10, plain_family(5, 4, -5, 6)},
      {4, 6, 7, kNoSolution},
      {-2, 4, 3, kNoSolution},  // divisibility is judged before the signs
      {-2, 4, 6, kNotPositive},
      {0, 5, 3, kNoSolution},
      {0, 5, 10, kNotPositive},
      {5, 0, 9, kNotPositive},
      {5, 0, 0, kNotPositive},
      {3, 5, 0, plain_family(0, 5, 0, 3)},
      {3, 5, -7, plain_family(-14, 5, 7, 3)},
      {1, 1, 1, plain_family(0, 1, 1, 1)},
      // 64-bit products: the printed pair solves the equation.
      {5, 3, 2000000000, plain_family(-2000000000, 3, 4000000000, 5)},
      {1134903170, 1836311903, 2147483647,
       plain_family(-701408733LL * 2147483647, 1836311903, 433494437LL * 2147483647, 1134903170)},
      {2147483647, 2147483647, -2147483648, kNoSolution},
      {1, 2147483647, -2147483648, plain_family(-2147483648, 2147483647, 0, 1)},
      {-2147483648, -1, 5, kNotPositive},  // a remainder by -1 is 0
      {-1, -2147483648, 5, kNotPositive},
      {-2147483648, -2147483648, 5, kNoSolution},
      {5, -3, 7, kNotPositive},
  };
  for (const auto& e : table) {
    const std::string input =
        std::to_string(e.a) + " " + std::to_string(e.b) + " " + std::to_string(e.c) + "\n";
    const Session s = run(input, {kEscape});
    EXPECT_EQ(s.out, cycle(e.verdict)) << input;
    EXPECT_EQ(s.status, 0) << input;
  }
}

TEST(Dialogue, AnyKeyButEscapeStartsTheNextCycle) {
  const Session s = run("3 5 7\n4 6 7\n1 1 1\n", {kOther, kOther, kEscape});
  EXPECT_EQ(s.out, cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution) +
                       cycle(plain_family(0, 1, 1, 1)));
  EXPECT_EQ(s.status, 0);
}

TEST(Dialogue, NumberSyntaxReachesTheEquation) {
  // 010 is eight, 0x1A is 26, 09 is 0 followed by 9: "0 9 0x1A" below.
  EXPECT_EQ(run("010 -0x10 +8\n", {kEscape}).out, cycle(kNotPositive));
  EXPECT_EQ(run("010 0x1A 2\n", {kEscape}).out, cycle(plain_family(-3, 26, 1, 8)));
  EXPECT_EQ(run("09 0x1A\n", {kEscape}).out, cycle(kNoSolution));
  EXPECT_EQ(run("3\n5\n\n\n7", {kEscape}).out, cycle(plain_family(14, 5, -7, 3)));
}

TEST(Dialogue, FailedReadJudgesTheSameEquationAgain) {
  // A letter for a: this cycle and every later one keep 3, 5, 7, the prompts
  // are still printed, and Escape still ends the program.
  const Session s = run("3 5 7\nq 4 6 10\n", {kOther, kOther, kEscape});
  const std::string again = cycle(plain_family(14, 5, -7, 3));
  EXPECT_EQ(s.out, again + again + again);
  EXPECT_EQ(s.status, 0);

  // A failure in the middle of an equation keeps the old c.
  EXPECT_EQ(run("3 5 10\n4 6 x\n", {kOther, kEscape}).out,
            cycle(plain_family(20, 5, -10, 3)) + cycle(plain_family(-5, 6, 5, 4)));
}

TEST(Dialogue, CoefficientsStartAtZero) {
  const Session s = run("", {kOther, kEscape});
  EXPECT_EQ(s.out, cycle(kNotPositive) + cycle(kNotPositive));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(run("3", {kEscape}).out, cycle(kNotPositive));  // b is still 0
}

struct BatchCase {
  const char* what;
  std::string input;
  int cycles;
  int status;
};

TEST(Dialogue, WithoutConsoleRunsUntilTheInputIsUsedUp) {
  const BatchCase cases[] = {
      {"three equations", "3 5 7\n4 6 7\n1 1 1\n", 3, 0},
      {"trailing blanks", "3 5 7\n \n\t\n", 1, 0},
      {"no final line break", "3 5 7", 1, 0},
      {"empty input", "", 1, 0},
      {"blank input", "\n\n", 1, 0},
      {"an unreadable number", "3 5 7\nq\n", 2, 1},
      {"a number out of range", "3 5 99999999999\n", 1, 1},
      {"an incomplete equation", "3 5 7\n4 6\n", 2, 1},
  };
  for (const auto& c : cases) {
    const Session s = run(c.input, {}, false);
    std::size_t cycles = 0;
    for (std::size_t p = 0; (p = s.out.find(kContinue, p)) != std::string::npos; ++p) {
      ++cycles;
    }
    EXPECT_EQ(cycles, static_cast<std::size_t>(c.cycles)) << c.what;
    EXPECT_EQ(s.status, c.status) << c.what;
  }
  EXPECT_EQ(run("3 5 7\n4 6 7\n", {}, false).out,
            cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution));
}

TEST(Dialogue, ReadErrorEndsABatchWithFailure) {
  // The error is met only while looking for another equation after the first.
  bool served = false;
  NumberReader in([&served](char* buf, std::size_t size) -> std::ptrdiff_t {
    const std::string_view text = "3 5 7\n";
    if (served || size < text.size()) {
      return -1;
    }
    served = true;
    return static_cast<std::ptrdiff_t>(text.copy(buf, text.size()));
  });
  StringOutput out;
  ScriptedKeys keys({}, false);
  EXPECT_EQ(run_dialogue(in, out, keys), 1);
  EXPECT_EQ(out.out, cycle(plain_family(14, 5, -7, 3)));
}

TEST(Dialogue, ConsoleLostWhileWaitingGoesOnAsABatchAndFails) {
  const Session s = run("3 5 7\n4 6 7\n1 1 1\n", {kOther});
  EXPECT_EQ(s.out, cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution) +
                       cycle(plain_family(0, 1, 1, 1)));
  EXPECT_EQ(s.status, 1);
}

TEST(Dialogue, OutputFailureEndsTheRun) {
  NumberReader in(from_string("3 5 7\n"));
  StringOutput out;
  out.broken = true;
  ScriptedKeys keys({kOther, kOther, kEscape}, true);
  EXPECT_EQ(run_dialogue(in, out, keys), 1);
  EXPECT_EQ(out.out, cycle(plain_family(14, 5, -7, 3)));  // one cycle, and no wait for a key
}

TEST(Dialogue, OutputIsWrittenOutBeforeEveryKey) {
  NumberReader in(from_string("3 5 7 1 1 1"));
  StringOutput out;
  ScriptedKeys keys({kOther, kEscape}, true);
  EXPECT_EQ(run_dialogue(in, out, keys), 0);
  EXPECT_EQ(out.flushes, 2);
}

}  // namespace
}  // namespace diofantina
