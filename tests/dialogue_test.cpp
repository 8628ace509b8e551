/*
 * Drives run_dialogue entirely in memory: a string is read through NumberReader, StringOutput
 * collects what is printed, and ScriptedKeys plays the key presses and says whether there is a
 * console. Most tests go through run(), which also turns a failed read into its standard error
 * line, and compare the whole output with texts built by cycle(), plain_family() and the prompt
 * constants. Tests that need a counter, a broken output, a failing source or an observer put the
 * same pieces together by hand. The later tests check what a VerdictObserver is told of an
 * equation, and when an OptionsSource is asked for options.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "answer/judge.h"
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

// The status and the reported line are separate results: a run that loses its console has status 1
// and an empty reported.
struct Session {
  std::string out;
  int status;
  ReadFailure failure;
  std::string reported;  // the failure's line, if there was one
};

// The kind decides what a bad value does. From kFile it ends the run with status 1; from kTyped it
// is answered with a message and the same prompt again. The end of the input inside an equation is
// a failure for kFile and a success for kTyped.
constexpr auto kFile = NumberReader::Kind::kFile;
constexpr auto kTyped = NumberReader::Kind::kTyped;

// Builds a new reader, output and key script for each call, so nothing carries over between cases.
// By default there is a console and the input counts as a file.
Session run(const std::string& input, std::deque<Key> keys, bool console = true,
            NumberReader::Kind kind = kFile) {
  NumberReader in(from_string(input), kind);
  StringOutput out;
  ScriptedKeys k(std::move(keys), console);
  RunEnd end = run_dialogue(in, out, k);
  StringOutput line;
  // Only a failed read has a line to report; for any other end, reported stays empty, and tests
  // rely on that to tell the two apart.
  if (end.failure.status != ReadStatus::kOk) {
    report(line, end.failure);
  }
  // The failure is moved out only here, after report() has used it.
  return {out.out, end.status, std::move(end.failure), line.out};
}

// The verdict is just the text between the prompts and the key step; cycle() adds what surrounds
// it.
struct Equation {
  int a, b, c;
  std::string verdict;
};

// Each row is a run of its own with one equation, ended by Escape at its key step.
TEST(Dialogue, VerdictsAndSolutionLines) {
  // The arguments of plain_family are X's start, X's step, Y's start and the step taken from Y.
  // For 3 5 7 the pair is 14 and -7, as 3*14 + 5*(-7) = 7. The steps are b and a undivided, so 4 6
  // 10 moves by 6 and 4 although the divisor is 2. The large pair 1134903170 and 1836311903 are
  // neighbouring Fibonacci numbers, the slowest case for Euclid's algorithm at their size; LL
  // keeps the expected products, near -1.5 * 10^18, from overflowing int.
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

// The keys are used one per equation: two others lead to the second and third equations, and
// Escape ends the run after the third.
TEST(Dialogue, AnyKeyButEscapeStartsTheNextCycle) {
  const Session s = run("3 5 7\n4 6 7\n1 1 1\n", {kOther, kOther, kEscape});
  EXPECT_EQ(s.out, cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution) +
                       cycle(plain_family(0, 1, 1, 1)));
  EXPECT_EQ(s.status, 0);
}

TEST(Dialogue, NumberSyntaxReachesTheEquation) {
  // 010 is eight, 0x1A is 26; CR LF ends a line as LF does.
  EXPECT_EQ(run("010 -0x10 +8\n", {kEscape}).out, cycle(kNotPositive));
  // Read as 8X + 26Y = 2, solved by X = -3 and Y = 1, since -24 + 26 = 2. The steps 26 and 8 in
  // the family show which values were read.
  EXPECT_EQ(run("010 0x1A 2\n", {kEscape}).out, cycle(plain_family(-3, 26, 1, 8)));
  // Blank lines between values count as any other blank, and the end of the input ends the last
  // number as a line break would.
  EXPECT_EQ(run("3\n5\n\n\n7", {kEscape}).out, cycle(plain_family(14, 5, -7, 3)));
  EXPECT_EQ(run("+3\r\n5\r\n7\r\n", {kEscape}).out, cycle(plain_family(14, 5, -7, 3)));
}

// What a run prints up to and with a prompt that is not answered.
const std::string kUpToA = testing::kHeading + testing::kPromptA;
// The prompts follow each other directly because the values read are not echoed into the output.
const std::string kUpToB = kUpToA + testing::kPromptB;
const std::string kUpToC = kUpToB + testing::kPromptC;

struct FailureCase {
  std::string input;
  std::string out;       // all of standard output
  std::string reported;  // the line for standard error
};

// The expected line names the equation, counted from 1, the value a, b or c at whose prompt the
// run stopped, and the word itself. A malformed word is called not a number even when its digits
// are also out of range, as in -2147483649x.
TEST(Dialogue, FromAFileAValueThatCannotBeReadEndsTheRunUnjudged) {
  using testing::not_a_number;
  using testing::out_of_range;
  using testing::read_failure;
  const std::string solved = cycle(plain_family(14, 5, -7, 3));
  // In the word shown, a backslash is doubled and bytes such as 0x1B, 0xC3 and 0x7F become \x and
  // two capital hexadecimal digits. A long word is cut: of 40 sevens, 32 are shown and then "...".
  const FailureCase cases[] = {
      {"q 4 6 10\n", kUpToA, read_failure(1, 'a', not_a_number("q"))},
      {"3 5 7\n4 x 99\n", solved + kUpToB, read_failure(2, 'b', not_a_number("x"))},
      {"3,5,7\n", kUpToA, read_failure(1, 'a', not_a_number("3,5,7"))},
      {"1O 5 7\n", kUpToA, read_failure(1, 'a', not_a_number("1O"))},
      // A typo is never half read: 1o meant 10, 08 meant 8.
      {"3 5 1o\n2 4 6\n", kUpToC, read_failure(1, 'c', not_a_number("1o"))},
      {"08 3 5\n", kUpToA, read_failure(1, 'a', not_a_number("08"))},
      {"3 5 7\n3.5 1 1\n", solved + kUpToA, read_failure(2, 'a', not_a_number("3.5"))},
      {"3 5 - 7\n", kUpToC, read_failure(1, 'c', not_a_number("-"))},
      {"3 5 -", kUpToC, read_failure(1, 'c', not_a_number("-"))},
      {"0x 5 7\n", kUpToA, read_failure(1, 'a', not_a_number("0x"))},
      {"0xg\n", kUpToA, read_failure(1, 'a', not_a_number("0xg"))},
      {"\x1b\n", kUpToA, read_failure(1, 'a', not_a_number(R"(\x1B)"))},
      {"3\\\xc3\xa7\x7f\n", kUpToA, read_failure(1, 'a', not_a_number(R"(3\\\xC3\xA7\x7F)"))},
      {"3 5 99999999999\n", kUpToC, read_failure(1, 'c', out_of_range("99999999999"))},
      {" -2147483649\n", kUpToA, read_failure(1, 'a', out_of_range("-2147483649"))},
      {" -2147483649x\n", kUpToA, read_failure(1, 'a', not_a_number("-2147483649x"))},
      {"0x80000000", kUpToA, read_failure(1, 'a', out_of_range("0x80000000"))},
      {std::string(40, '7'), kUpToA,
       read_failure(1, 'a', out_of_range(std::string(32, '7') + "..."))},
      {"3 5", kUpToC, read_failure(1, 'c', testing::kEndedInTheEquation)},
      {"3 5 7\n4\n \n", solved + kUpToB, read_failure(2, 'b', testing::kEndedInTheEquation)},
  };
  for (const auto& c : cases) {
    // A console makes no difference to a file's bad value: it is not asked for again. Where an
    // equation was solved first, one of the two keys answers its key step.
    for (const bool console : {false, true}) {
      const Session s = run(c.input, {kOther, kOther}, console);
      EXPECT_EQ(s.out, c.out) << c.input;
      EXPECT_EQ(s.reported, c.reported) << c.input;
      EXPECT_EQ(s.status, 1) << c.input;
    }
  }
}

TEST(Dialogue, TheBytesShownOfAFailedReadSurviveThePiecesTheyCameIn) {
  // One byte at a time: the number's head comes in earlier pieces.
  for (const std::size_t piece : {1, 2, 3, 5}) {
    // The second argument of from_string is the size of the pieces handed over. With 5, the reader
    // gets "  123", "45678", "90123" and "4 ", so it must keep the earlier digits to name the
    // word, without the blanks around it.
    NumberReader in(from_string("  12345678901234 ", piece));
    int v = 0;
    EXPECT_EQ(in.read(v), ReadStatus::kOutOfRange);
    EXPECT_EQ(in.failed_text(), "12345678901234") << piece;
  }
}

struct TypedCase {
  const char* what;
  std::string input;
  std::string out;
};

// After a bad word the rest of its line is dropped and only that value is asked for again; the
// values already read stay. In "3 x 99" followed by "5 7", a stays 3, 99 is thrown away, and b and
// c become 5 and 7. The heading is not printed a second time.
TEST(Dialogue, ATypedValueThatCannotBeReadIsSaidAndAskedForAgain) {
  using testing::kPromptA;
  using testing::kPromptB;
  using testing::kPromptC;
  using testing::kTypedNotANumber;
  using testing::kTypedOutOfRange;
  // Not cycle(), which would bring the heading and the prompts with it: here the prompts are
  // spelled out in each case, with the messages between them.
  const std::string solved = plain_family(14, 5, -7, 3) + kContinue;
  const TypedCase cases[] = {
      {"a letter after a", "3 O\n5 7\n", kUpToB + kTypedNotANumber + kPromptB + kPromptC + solved},
      {"a letter in a", "1o\n3 5 7\n",
       kUpToA + kTypedNotANumber + kPromptA + kPromptB + kPromptC + solved},
      {"08 for a", "08 5 7\n3 5 7\n",
       kUpToA + kTypedNotANumber + kPromptA + kPromptB + kPromptC + solved},
      {"a letter for a", "O\n3 5 7\n",
       kUpToA + kTypedNotANumber + kPromptA + kPromptB + kPromptC + solved},
      {"the rest of the line goes", "3 x 99\n5 7\n",
       kUpToB + kTypedNotANumber + kPromptB + kPromptC + solved},
      {"a sign alone at c", "3 5 -\n7\n", kUpToC + kTypedNotANumber + kPromptC + solved},
      {"0x alone at b", "3\n0x\n5 7\n", kUpToB + kTypedNotANumber + kPromptB + kPromptC + solved},
      {"Escape at a", "\x1b\n3 5 7\n",
       kUpToA + kTypedNotANumber + kPromptA + kPromptB + kPromptC + solved},
      {"out of range at c", "3 5 2147483648\n7\n", kUpToC + kTypedOutOfRange + kPromptC + solved},
      {"twice in a row", "x\ny\n3 5 7\n",
       kUpToA + kTypedNotANumber + kPromptA + kTypedNotANumber + kPromptA + kPromptB + kPromptC +
           solved},
      {"a line with no line break", "x", kUpToA + kTypedNotANumber + kPromptA},
  };
  for (const auto& c : cases) {
    // One Escape is enough, as asking again takes no key. The escape byte in one of the inputs is
    // read as part of a word, not as a key press.
    const Session s = run(c.input, {kEscape}, true, kTyped);
    EXPECT_EQ(s.out, c.out) << c.what;
    EXPECT_EQ(s.status, 0) << c.what;
    EXPECT_EQ(s.reported, "") << c.what;
  }
}

// For typed input the heading and the first prompt are written before the end of the input is
// found, so they appear even for empty input and again after a solved equation.
TEST(Dialogue, TypedTheEndOfTheInputAtAnyPromptEndsTheRunWithSuccess) {
  const std::string solved = cycle(plain_family(14, 5, -7, 3));
  const std::pair<std::string, std::string> cases[] = {
      {"", kUpToA}, {" \n", kUpToA}, {"3", kUpToB}, {"3 5\n", kUpToC}, {"3 5 7\n", solved + kUpToA},
  };
  for (const auto& [input, out] : cases) {
    for (const bool console : {false, true}) {
      const Session s = run(input, {kOther}, console, kTyped);
      EXPECT_EQ(s.out, out) << input;
      EXPECT_EQ(s.status, 0) << input;
      EXPECT_EQ(s.reported, "") << input;
    }
  }
}

// A file is searched for another equation before the heading is written, so blank input prints
// nothing at all, with or without a console.
TEST(Dialogue, FromAFileTheRunEndsWhenTheInputIsSpent) {
  for (const std::string input : {"", "  \n\t\n"}) {
    for (const bool console : {false, true}) {
      const Session s = run(input, {kOther}, console);
      EXPECT_EQ(s.out, "") << "no equation begins";
      EXPECT_EQ(s.status, 0);
    }
  }
  // With a console, after the key step of the last equation.
  NumberReader in(from_string("3 5 7\n4 6 7\n\n"));
  StringOutput out;
  ScriptedKeys keys({kOther, kOther, kOther}, true);
  const RunEnd end = run_dialogue(in, out, keys);
  EXPECT_EQ(out.out, cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution));
  EXPECT_EQ(end.status, 0);
  // One key for each of the two equations; the blank line after them starts no third one, and the
  // last scripted key is left unused.
  EXPECT_EQ(keys.reads, 2);
}

// A cycle counts only when its key step text was printed, so an equation cut short or unreadable
// adds none.
struct BatchCase {
  const char* what;
  std::string input;
  int cycles;
  int status;
};

// The key script is empty here, so the runs can only go on if no key is waited for. The text that
// asks for a key is printed all the same.
TEST(Dialogue, WithoutConsoleRunsUntilTheInputIsUsedUp) {
  const BatchCase cases[] = {
      {"three equations", "3 5 7\n4 6 7\n1 1 1\n", 3, 0},
      {"trailing blanks", "3 5 7\n \n\t\n", 1, 0},
      {"no final line break", "3 5 7", 1, 0},
      {"empty input", "", 0, 0},
      {"blank input", "\n\n", 0, 0},
      {"an unreadable number", "3 5 7\nq\n", 1, 1},
      {"a number out of range", "3 5 99999999999\n", 0, 1},
      {"an incomplete equation", "3 5 7\n4 6\n", 1, 1},
  };
  for (const auto& c : cases) {
    const Session s = run(c.input, {}, false);
    std::size_t cycles = 0;
    // Each find starts one character after the start of the last match; without that step the loop
    // would find the same match for ever.
    for (std::size_t p = 0; (p = s.out.find(kContinue, p)) != std::string::npos; ++p) {
      ++cycles;
    }
    EXPECT_EQ(cycles, static_cast<std::size_t>(c.cycles)) << c.what;
    EXPECT_EQ(s.status, c.status) << c.what;
  }
  EXPECT_EQ(run("3 5 7\n4 6 7\n", {}, false).out,
            cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution));
}

TEST(Dialogue, ReadErrorEndsTheRunWithFailure) {
  // The error is met only while looking for another equation after the first.
  for (const auto kind : {kFile, kTyped}) {
    // The lambda holds this by reference, so it has to be declared before the reader and outlive
    // it.
    bool served = false;
    NumberReader in(
        [&served](char* buf, std::size_t size) -> std::ptrdiff_t {
          const std::string_view text = "3 5 7\n";
          // The first call hands over the six bytes of the equation, and the ones after it return
          // -1, which the reader takes as an error and not as the end of the input.
          if (served || size < text.size()) {
            return -1;
          }
          served = true;
          return static_cast<std::ptrdiff_t>(text.copy(buf, text.size()));
        },
        kind);
    StringOutput out;
    ScriptedKeys keys({}, false);
    const RunEnd end = run_dialogue(in, out, keys);
    EXPECT_EQ(end.status, 1);
    // Unlike the end of a file, an error while looking for the next equation still brings out the
    // heading and the first prompt, and the failure is then named as equation 2, value a.
    EXPECT_EQ(out.out, cycle(plain_family(14, 5, -7, 3)) + kUpToA);
    StringOutput line;
    report(line, end.failure);
    EXPECT_EQ(line.out, testing::read_failure(2, 'a', testing::kCannotBeRead));
  }
}

// One key is scripted for three equations, so the key step after the second finds none. The
// remaining equation is still judged, and the lost console shows only in the status, as no read
// has failed.
TEST(Dialogue, ConsoleLostWhileWaitingGoesOnAsABatchAndFails) {
  const Session s = run("3 5 7\n4 6 7\n1 1 1\n", {kOther});
  EXPECT_EQ(s.out, cycle(plain_family(14, 5, -7, 3)) + cycle(kNoSolution) +
                       cycle(plain_family(0, 1, 1, 1)));
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.reported, "");
}

TEST(Dialogue, OutputFailureEndsTheRun) {
  NumberReader in(from_string("3 5 7\n"));
  StringOutput out;
  // A broken output reports failure but still keeps the text it is given, which lets the last
  // check see how far the run got.
  out.broken = true;
  ScriptedKeys keys({kOther, kOther, kEscape}, true);
  EXPECT_EQ(run_dialogue(in, out, keys).status, 1);
  EXPECT_EQ(out.out, cycle(plain_family(14, 5, -7, 3)));  // one cycle, and no wait for a key
}

TEST(Dialogue, OutputIsWrittenOutBeforeEveryKey) {
  NumberReader in(from_string("3 5 7 1 1 1"));
  StringOutput out;
  ScriptedKeys keys({kOther, kEscape}, true);
  EXPECT_EQ(run_dialogue(in, out, keys).status, 0);
  // One flush for each of the two key steps. Both equations stand on one input line, so a line
  // break is not what sets off the flush.
  EXPECT_EQ(out.flushes, 2);
}

// Records each equation it is told of, and the output written by then.
struct Recorder final : VerdictObserver {
  // Holds strings of its own, built from what the observer is handed, so the tests can look at
  // them after the run is over.
  struct Told {
    std::array<int, 3> equation;
    Verdict kind;
    Solution::Kind solution;
    std::string text, family, complete;
  };
  // Keeps a reference to the output, which must therefore be declared before the recorder and
  // outlive it.
  explicit Recorder(const StringOutput& out) : out(out) {}
  void judged(const Judged& j) override {
    told.push_back({{j.judgement.a, j.judgement.b, j.judgement.c},
                    j.judgement.verdict,
                    j.judgement.solution.kind,
                    std::string(j.equation),
                    std::string(j.family),
                    std::string(j.complete)});
    // Added together with the entry in told, so the same index in both lists means the same
    // equation.
    written.push_back(out.out);
  }
  [[nodiscard]] std::vector<std::array<int, 3>> equations() const {
    std::vector<std::array<int, 3>> all;
    for (const Told& t : told) {
      all.push_back(t.equation);
    }
    return all;
  }
  const StringOutput& out;
  std::vector<Told> told;
  std::vector<std::string> written;
};

TEST(Dialogue, TellsOfEachEquationJudgedOnceItsVerdictIsWritten) {
  using Equations = std::vector<std::array<int, 3>>;
  // The expected lists hold only equations whose three values were all read. In the typed case x
  // and 99999999999 are refused, and the 5 and the 0 typed next take their places as b.
  const struct {
    const char* input;
    NumberReader::Kind kind;
    Equations judged;
  } cases[] = {
      {"3 5 7\n4 6 7\n0 0 0\n", kFile, {{3, 5, 7}, {4, 6, 7}, {0, 0, 0}}},
      // Not an equation cut short, nor one with a value that cannot be read.
      {"3 5 7\n4 6\n", kFile, {{3, 5, 7}}},
      {"3 5 7\n4 x 7\n", kFile, {{3, 5, 7}}},
      // Typed: a value typed again is the one judged.
      {"3 x\n5 7\n-2147483648 99999999999\n0 5\n", kTyped, {{3, 5, 7}, {INT_MIN, 0, 5}}},
  };
  const Options options[] = {{}, {.passos = true}, {.geral = true}, {.naturais = true}};
  for (const auto& c : cases) {
    for (const Options& o : options) {
      NumberReader in(from_string(c.input), c.kind);
      StringOutput out;
      // One key more than the three equations of the longest case need, so that no run ends up in
      // the lost console path.
      ScriptedKeys keys({kOther, kOther, kOther, kOther}, true);
      Recorder recorder(out);
      (void)run_dialogue(in, out, keys, o, &recorder);
      EXPECT_EQ(recorder.equations(), c.judged) << c.input;
      // Each was told once its verdict was out, and before its key step.
      for (std::size_t i = 0; i < recorder.written.size(); ++i) {
        const std::string& before = recorder.written[i];
        // judge() is called again on the same values and options to get the verdict's text alone.
        // If the recorder had been told after the key step, its copy of the output would end with
        // the key step's text and not with the verdict.
        StringOutput verdict;
        const auto& [a, b, cc] = recorder.told[i].equation;
        (void)judge(verdict, a, b, cc, o);
        EXPECT_TRUE(before.ends_with(verdict.out)) << c.input << " equation " << i;
      }
    }
  }
}

// What the dialogue tells of each equation is what it printed: the kind of
// verdict, the equation written out, the family printed (the plain one with
// its steps b and a) and the complete one.
TEST(Dialogue, TellsWhatItSaidOfEachEquation) {
  using K = Verdict;
  using S = Solution::Kind;
  const Options plain;
  const Options geral{.geral = true};
  const Options naturais{.naturais = true};
  // The complete family is expected here without geral being set: naturais alone replaces the
  // plain steps 6 and 4 of 4 6 10 with 3 and 2.
  const Options passos_naturais{.passos = true, .naturais = true};
  const struct {
    const char* input;
    Options options;
    // The verdict depends on the options, while the kind of solution belongs to the equation. So 5
    // 0 10 is kNotPositive with no options, yet its solution is a family, X = 2 and Y = t.
    K kind;
    S solution;
    const char* text;
    // Empty when the verdict printed no family, even if the equation has one.
    const char* family;  // as printed
    // Steps are divided by the common divisor, and in these rows a moving X starts at 0 or above
    // and below its step. For 3 5 7, t = -2 in the printed family gives X = 14 - 10 = 4 and Y = -7
    // + 6 = -1, the start used here.
    const char* complete;
  } cases[] = {
      {"3 5 7", plain, K::kFamily, S::kFamily, "3X + 5Y = 7", "X = 14 + 5t\tY = -7 - 3t",
       "X = 4 + 5t\tY = -1 - 3t"},
      {"4 6 10", plain, K::kEveryDth, S::kFamily, "4X + 6Y = 10", "X = -5 + 6t\tY = 5 - 4t",
       "X = 1 + 3t\tY = 1 - 2t"},
      {"4 6 10", geral, K::kFamily, S::kFamily, "4X + 6Y = 10", "X = 1 + 3t\tY = 1 - 2t",
       "X = 1 + 3t\tY = 1 - 2t"},
      {"4 6 10", passos_naturais, K::kFamily, S::kFamily, "4X + 6Y = 10", "X = 1 + 3t\tY = 1 - 2t",
       "X = 1 + 3t\tY = 1 - 2t"},
      {"-2 4 6", plain, K::kNotPositive, S::kFamily, "-2X + 4Y = 6", "", "X = 1 + 2t\tY = 2 + t"},
      {"-2 4 3", plain, K::kNoSolution, S::kNotDivisible, "-2X + 4Y = 3", "", ""},
      {"4 6 7", geral, K::kNoSolution, S::kNotDivisible, "4X + 6Y = 7", "", ""},
      {"5 0 10", plain, K::kNotPositive, S::kFamily, "5X = 10", "", "X = 2\tY = t"},
      {"5 0 3", plain, K::kNotPositive, S::kNotDivisible, "5X = 3", "", ""},
      {"0 -5 10", geral, K::kFamily, S::kFamily, "-5Y = 10", "X = t\tY = -2", "X = t\tY = -2"},
      {"0 0 0", plain, K::kNotPositive, S::kEveryPair, "0X + 0Y = 0", "", ""},
      {"0 0 0", geral, K::kEveryPair, S::kEveryPair, "0X + 0Y = 0", "", ""},
      {"0 0 5", naturais, K::kNoPair, S::kNoPair, "0X + 0Y = 5", "", ""},
      {"1 -1 0", geral, K::kFamily, S::kFamily, "X - Y = 0", "X = t\tY = t", "X = t\tY = t"},
      {"-1 1 -7", plain, K::kNotPositive, S::kFamily, "-X + Y = -7", "", "X = t\tY = -7 + t"},
      {"-2147483648 -2147483648 -2147483648", geral, K::kFamily, S::kFamily,
       "-2147483648X - 2147483648Y = -2147483648", "X = t\tY = 1 - t", "X = t\tY = 1 - t"},
  };
  for (const auto& c : cases) {
    NumberReader in(from_string(c.input));
    StringOutput out;
    ScriptedKeys keys({}, false);
    Recorder recorder(out);
    (void)run_dialogue(in, out, keys, c.options, &recorder);
    // Must stop the test on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(recorder.told.size(), 1U) << c.input;
    const Recorder::Told& told = recorder.told[0];
    EXPECT_EQ(told.kind, c.kind) << c.input;
    EXPECT_EQ(told.solution, c.solution) << c.input;
    EXPECT_EQ(told.text, c.text) << c.input;
    EXPECT_EQ(told.family, c.family) << c.input;
    EXPECT_EQ(told.complete, c.complete) << c.input;
    // The family told is the one printed.
    if (!told.family.empty()) {
      EXPECT_NE(out.out.find("Solucao:\n" + told.family + "\n"), std::string::npos) << c.input;
    }
  }
}

// Options that change from one equation to the next, as the page's toggles
// may: each equation is judged with those given before its first prompt.
TEST(Dialogue, TakesTheOptionsAtTheStartOfEachEquation) {
  struct Changing final : OptionsSource {
    explicit Changing(const StringOutput& out) : out(out) {}
    Options options() override {
      asked_after.push_back(out.out);
      // The call has already been counted by the line above, so the first and third calls give
      // geral false and the second gives true.
      return {.geral = asked_after.size() % 2 == 0};
    }
    const StringOutput& out;
    std::vector<std::string> asked_after;
  };
  NumberReader in(from_string("4 6 10\n4 6 10\n4 6 10\n"));
  StringOutput out;
  ScriptedKeys keys({}, false);
  Changing options(out);
  EXPECT_EQ(run_dialogue(in, out, keys, options).status, 0);
  const std::string plain = cycle(plain_family(-5, 6, 5, 4));
  const std::string general = cycle(testing::family("1 + 3t", "1 - 2t"));
  EXPECT_EQ(out.out, plain + general + plain);
  // Asked once for each equation, and not a fourth time when the input is spent.
  ASSERT_EQ(options.asked_after.size(), 3U);
  // The text seen at the second call is exactly the first cycle: the options are taken after the
  // key step and before the next heading.
  EXPECT_EQ(options.asked_after[1], plain);
  EXPECT_EQ(options.asked_after[2], plain + general);
}

}  // namespace
}  // namespace diofantina
