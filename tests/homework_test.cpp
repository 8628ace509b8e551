// --treino on the student's own equations, and answers as students and
// books write them: pairs in every form, whole families judged as sets, and
// the diagnoses of a wrong answer, which hint before they tell.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "classroom/answer_forms.h"
#include "classroom/exercises.h"
#include "classroom/practice.h"
#include "dialogue/number_reader.h"
#include "expected_texts.h"
#include "identities.h"
#include "in_memory.h"

namespace diofantina {
namespace {

using testing::decimal;
using testing::Int128;
using Kind = TypedAnswer::Kind;

// ---- Reading an answer -------------------------------------------------------

struct Read {
  // Compared for every line. The other two fields matter only for a pair or a family, so the
  // remaining kinds are written with this one alone.
  Kind kind;
  // In the order x0, xt, y0, yt. A pair is a family that does not move, so 32 8 is {32, 0, 8, 0}.
  Family family{};
  // The letter of the family in lower case, even when it was typed as T, and 0 for a pair.
  char parameter = 0;
};

// Reads one line and compares the result with what is expected, naming the line in each failure.
void expect_read(std::string_view line, const Read& expected) {
  const TypedAnswer got = read_answer(line);
  // Cast to int so that a failure prints the kinds as plain numbers.
  EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(expected.kind)) << line;
  // For the other kinds nothing is asked of the family or the letter, so a reader may leave
  // anything there.
  if (got.kind == Kind::kPair || got.kind == Kind::kFamily) {
    EXPECT_EQ(got.family.x0, expected.family.x0) << line;
    EXPECT_EQ(got.family.xt, expected.family.xt) << line;
    EXPECT_EQ(got.family.y0, expected.family.y0) << line;
    EXPECT_EQ(got.family.yt, expected.family.yt) << line;
    EXPECT_EQ(got.parameter, expected.parameter) << line;
  }
}

TEST(AnswerForms, PairsAsPeopleWriteThem) {
  const Read pair{Kind::kPair, {32, 0, 8, 0}};
  // Separators, parentheses, names in either order, extra blanks, leading zeros and plus signs
  // must not change the pair.
  for (const char* line :
       {"32 8", "32, 8", "32; 8", "32;8", "(32, 8)", "(32,8)", "(32; 8)", "x = 32, y = 8",
        "X=32 Y=8", "x=32;y=8", "y = 8, x = 32", "  32 \t 8  ", "( 32 , 8 )", "032 08", "+32 +8"}) {
    expect_read(line, pair);
  }
  // A minus may stand apart from its number or be one of two Unicode dashes. The last row holds
  // both ends of int64, which must be read and not refused as out of range.
  const struct {
    const char* line;
    std::int64_t x, y;
  } signs[] = {
      {"-32 -8", -32, -8},
      {"3,-5", 3, -5},  // not a decimal: the comma is between two numbers
      {"(-3, 5)", -3, 5},
      {"x = -3, y = - 5", -3, -5},
      {"\xE2\x88\x92"
       "3 \xE2\x80\x93"
       "5",
       -3, -5},               // U+2212 and U+2013
      {"010 -010", 10, -10},  // decimal, not octal
      {"-9223372036854775808 9223372036854775807", INT64_MIN, INT64_MAX},
  };
  for (const auto& c : signs) {
    expect_read(c.line, {Kind::kPair, {c.x, 0, c.y, 0}});
  }
  // N is taken in either case and with blanks around it.
  expect_read("N", {Kind::kNone});
  expect_read(" n ", {Kind::kNone});
}

TEST(AnswerForms, AFamilyInAnyOfItsForms) {
  const Read family{Kind::kFamily, {20, 9, -15, -7}, 't'};
  // All of these describe one family: terms in either order, Y before X, an optional *, a capital
  // letter, or no names at all, in which case X comes first.
  for (const char* line :
       {"X = 20 + 9t, Y = -15 - 7t", "x = 9t + 20; y = -7t - 15", "x=20+9t y=-15-7t",
        "Y = -15 - 7t, X = 20 + 9t", "x = 20 + 9*t, y = -15 - 7*t", "X = 20 + 9T, Y = -15 - 7T",
        "(x, y) = (20 + 9t, -15 - 7t)", "(20 + 9t, -15 - 7t)", "20 + 9t; -15 - 7t",
        "X = 20 + 9t, Y = \xE2\x88\x92"  // NOLINT(bugprone-suspicious-missing-comma): one line
        "15 \xE2\x88\x92 7t",
        "X = 20 + 9t, Y = \xE2\x80\x93"
        "15 \xE2\x80\x93 7t"}) {
    expect_read(line, family);
  }
  // A written 0 or 1 means the same as one left out, and a bare -k has the coefficient -1.
  expect_read("x = 0 + 1k, y = 3 - k", {Kind::kFamily, {0, 1, 3, -1}, 'k'});
  expect_read("x = n, y = -n", {Kind::kFamily, {0, 1, 0, -1}, 'n'});
  // One unknown may stay fixed while the other moves. It is still a family, with a step of 0 for
  // X.
  expect_read("x = 5, y = 2m", {Kind::kFamily, {5, 0, 0, 2}, 'm'});
  // Leading zeros do not make a number octal: 010 is 10, and 08, which has no octal reading, is 8.
  expect_read("x = 010 + 08t, y = 1", {Kind::kFamily, {10, 8, 1, 0}, 't'});
}

TEST(AnswerForms, WhatIsNoAnswer) {
  // Among these are a sum in place of a pair, one number too few or too many, an unknown given
  // twice, two different letters, unmatched parentheses, a letter that is not accepted (s) and a
  // no-break space between numbers. None may be half read as an answer.
  for (const char* line : {"",
                           "0x10 010",
                           "0x10",
                           "32 - 8",
                           "32-8",
                           "1 2 3",
                           "32",
                           "x = 32",
                           "x = 32, x = 8",
                           "x = 1 + t, y = 2 - k",
                           "x = 1 + t + 2t",
                           "x = 1 + 2, y = 3",
                           "x = 9t9, y = 1",
                           "sim",
                           "(32, 8",
                           "32, 8)",
                           "32.8",
                           "32 8 N",
                           "NN",
                           "x = 1 + s, y = 2",
                           "(x, y) = (x = 1, y = 2)",
                           "1, 2, 3",
                           "((1, 2))",
                           "1 \xC2\xA0 2",
                           "x = 20 + 9t -15 - 7t",
                           "x = * t, y = 1"}) {
    expect_read(line, {Kind::kNotAnAnswer});
  }
  // Well formed but just outside int64, as 2^63 and -2^63 - 1 are, in a pair and in a coefficient.
  // They have a kind of their own, apart from lines that cannot be read.
  for (const char* line : {"99999999999999999999 1", "9223372036854775808 0",
                           "0 -9223372036854775809", "x = 9223372036854775808t, y = 1"}) {
    expect_read(line, {Kind::kOutOfRange});
  }
  // A comma right between digits, alone: 32,8 is 32.8 in Brazil.
  for (const char* line : {"32,8", " -3,5 ", "32 ,8"}) {
    // What follows the comma decides: 32, 8 with a blank after it and 3,-5 with a sign are pairs,
    // while a digit right after it makes the line ambiguous, and it is refused.
    EXPECT_EQ(static_cast<int>(read_answer(line).kind), static_cast<int>(Kind::kDecimalComma))
        << line;
  }
  // The sign is kept apart from the digits, so both -3,5 and the suggested -3 5 can be written
  // back from these fields. This local name hides the function decimal within the test.
  const TypedAnswer decimal = read_answer("-3,5");
  EXPECT_TRUE(decimal.negative);
  EXPECT_EQ(decimal.whole, "3");
  EXPECT_EQ(decimal.fraction, "5");
}

// ---- A round of given equations ------------------------------------------------

struct Round {
  // Everything the practice wrote, prompts and replies together. The typed answers are not echoed,
  // so a reply follows its prompt on the same line.
  std::string out;
  PracticeEnd end;
  // The message for a failed read, left empty when the practice ended without one.
  std::string reported;
};

// Runs a whole practice in memory on the given equations, with one answer on each line of the
// input. The last argument chooses whether the reader treats that input as a file or as typed.
Round practise(const std::string& answers, const std::vector<Exercise>& equations,
               NumberReader::Kind kind = NumberReader::Kind::kFile) {
  NumberReader in(testing::from_string(answers), kind);
  testing::StringOutput out;
  testing::ScriptedKeys keys({}, false);
  Round r;
  r.end = run_practice(in, out, keys, equations);
  r.out = out.out;
  // Only a failure has something to report, and it goes to an output of its own so that it does
  // not mix with the text of the practice.
  if (r.end.failure != ReadStatus::kOk) {
    testing::StringOutput line;
    report(line, r.end);
    r.reported = line.out;
  }
  return r;
}

// Worked out here, in 128 bits: d = gcd(|a|, |b|) and a Bezout pair.
struct Bezout {
  // Holds a*x + b*y = d, with d never negative. It is 0 only when a and b are both 0.
  Int128 d, x, y;
};
// The extended Euclidean algorithm on |a| and |b|, written apart from the program so that the
// tests do not check its arithmetic with itself. For 16 and 23 the quotients are 0, 1, 2, 3, 2 and
// the result is d = 1 with the pair (-10, 7): -160 + 161 = 1.
Bezout bezout(Int128 a, Int128 b) {
  Int128 r0 = a < 0 ? -a : a;
  Int128 r1 = b < 0 ? -b : b;
  Int128 x0 = 1;
  Int128 x1 = 0;
  Int128 y0 = 0;
  Int128 y1 = 1;
  // Before and after each turn, |a|*x0 + |b|*y0 = r0 and |a|*x1 + |b|*y1 = r1. The remainder
  // shrinks to 0, and r0 is then the gcd. With b = 0 the loop does not run, and the pair (1, 0) is
  // already right.
  while (r1 != 0) {
    const Int128 q = r0 / r1;
    const Int128 r = r0 - q * r1;
    r0 = r1;
    r1 = r;
    // The same combination that gave the new remainder is applied to the coefficients, which keeps
    // both equalities true.
    const Int128 x = x0 - q * x1;
    x0 = x1;
    x1 = x;
    const Int128 y = y0 - q * y1;
    y0 = y1;
    y1 = y;
  }
  // The loop worked on absolute values, so a negative coefficient flips its unknown. For -3 and 5,
  // 3*2 + 5*(-1) = 1 becomes -3*(-2) + 5*(-1) = 1.
  return {r0, a < 0 ? -x0 : x0, b < 0 ? -y0 : y0};
}

// The right answers: a solution and the least step, or N.
std::string right_answers(const std::vector<Exercise>& equations) {
  // Gives one line for an equation without solutions and two for any other, in the order in which
  // the practice asks.
  std::string answers;
  for (const Exercise& e : equations) {
    const Bezout g = bezout(e.a, e.b);
    // Needs d other than 0, so a and b must not both be 0. For 4 6 7 the remainder of 7 by 2 is 1,
    // and the answer is N.
    if (Int128{e.c} % g.d != 0) {
      answers += "N\n";
      continue;
    }
    // Scales the pair for d up to c: for 6X + 10Y = 8, d = 2 and k = 4.
    const Int128 k = Int128{e.c} / g.d;
    answers += decimal(g.x * k) + " " + decimal(g.y * k) + "\n";
    // The least step is (b/d, -a/d), here 5 -3 for 6X + 10Y = 8, because 6*5 + 10*(-3) = 0. The
    // 128 bits matter when a is INT32_MIN, whose negative is not an int32.
    answers += decimal(Int128{e.b} / g.d) + " " + decimal(-Int128{e.a} / g.d) + "\n";
  }
  return answers;
}

TEST(Homework, TheEquationsGivenArePosedInTheirOrder) {
  const std::vector<Exercise> equations = {
      {62, 11, 788},
      {4, 6, 7},                              // no solution
      {6, 10, 8},                             // d > 1
      {5, 3, 0},                              // c = 0
      {-3, 5, 7},                             // a negative coefficient
      {INT32_MIN, INT32_MIN, INT32_MIN},      // d = 2^31
      {INT32_MAX, INT32_MAX - 1, INT32_MIN},  // Bezout's pair times 2^31
      {INT32_MIN, INT32_MAX, INT32_MAX},      // the least step near 2^31
      {-2147483647, -2, 1},
  };
  // Every question gets its right answer at once, so the output must hold no correction and the
  // score must be full.
  const Round r = practise(right_answers(equations), equations);
  EXPECT_EQ(r.end.status, 0) << r.out;
  const std::string m = std::to_string(equations.size());
  EXPECT_TRUE(r.out.ends_with("\nAcertos: " + m + " de " + m + "\n")) << r.out;
  EXPECT_EQ(r.out.find("Ainda nao"), std::string::npos) << r.out;
  // These equations were given and not drawn, so no seed may be named.
  EXPECT_EQ(r.out.find("Semente"), std::string::npos);
  std::size_t at = 0;
  for (std::size_t i = 0; i < equations.size(); ++i) {
    const std::string posed = "\nExercicio " + std::to_string(i + 1) + " de " + m + ": ";
    // Each search starts where the last one ended, so the headings have to appear in the order of
    // the list and not merely be present.
    at = r.out.find(posed, at);
    // Stops here because a failed search leaves npos, from which the next one could find nothing.
    ASSERT_NE(at, std::string::npos) << i;
  }
  EXPECT_NE(r.out.find("Exercicio 1 de 9: 62X + 11Y = 788\n"), std::string::npos);
  EXPECT_NE(r.out.find("Exercicio 6 de 9: -2147483648X - 2147483648Y = -2147483648\n"),
            std::string::npos);
  for (std::size_t line = 0; line < r.out.size();) {
    const std::size_t end = r.out.find('\n', line);
    EXPECT_EQ(testing::identities(r.out.substr(line, end - line)).false_ones, 0);
    line = end + 1;
  }
}

// 62X + 11Y = 788: every solution is X = 1 + 11t, Y = 66 - 62t.
TEST(Homework, AFamilyIsJudgedAsASet) {
  // The program answers with the family in its own form, whatever form was typed, and then says
  // how the two parameters are related.
  const std::string right = "Certo: sao as solucoes X = 1 + 11t, Y = 66 - 62t";
  // The relation comes from equating the two forms of X: 1 + 11t = 12 + 11k gives t = k + 1. A
  // typed letter t becomes t' to tell the two apart, and nothing is added when the families are
  // the same. With steps of 22 the answer goes from (1, 66) to (23, -58) and misses (12, 4).
  const struct {
    const char* answer;
    std::string said;
  } cases[] = {
      {"x = 12 + 11k; y = 4 - 62k", right + ", com t = k + 1\n"},
      {"X = 1 + 11t, Y = 66 - 62t", right + "\n"},
      {"X = 12 + 11t, Y = 4 - 62t", right + ", com t = t' + 1\n"},
      {"X = -10 + 11t, Y = 128 - 62t", right + ", com t = t' - 1\n"},
      {"x = 1 - 11k, y = 66 + 62k", right + ", com t = -k\n"},
      {"x = 12 - 11k, y = 4 + 62k", right + ", com t = 1 - k\n"},
      {"x = -10 - 11k, y = 128 + 62k", right + ", com t = -1 - k\n"},
      {"y = 66 - 62m, x = 11m + 1", right + ", com t = m\n"},
      {"X = 12 + 11n, Y = 4 \xE2\x88\x92 62n", right + ", com t = n + 1\n"},
      {"X = 12 + 11n, Y = 4 \xE2\x80\x93 62n", right + ", com t = n + 1\n"},
      {"(x, y) = (12 + 11t, 4 - 62t)", right + ", com t = t' + 1\n"},
      {"x = 1 + 22k, y = 66 - 124k",
       "Ainda nao: de k a k + 1 o passo e (22, -124), 2 vezes (11, -62): essa familia da so uma "
       "solucao em 2, e falta (12, 4)\n"},
      {"x = 1 - 33k, y = 66 + 186k",
       "Ainda nao: de k a k + 1 o passo e (-33, 186), 3 vezes (-11, 62): essa familia da so uma "
       "solucao em 3, e falta (12, 4)\n"},
      {"x = 2 + 11k, y = 66 - 62k", "Ainda nao: com k = 0, 62*2 + 11*66 = 850, nao 788\n"},
      {"x = 1 + 11k, y = 66 + 62k",
       "Ainda nao: de k a k + 1 o passo e (11, 62), e 62*11 + 11*62 = 1364, nao 0: o sinal do "
       "passo de Y esta trocado; a*dx + b*dy tem de dar 0, e com a e b de mesmo sinal dx e dy tem "
       "sinais opostos\n"},
      {"x = 1 + 5t, y = 66 - 62t",
       "Ainda nao: de t a t + 1 o passo e (5, -62), e 62*5 + 11*(-62) = -372, nao 0: esse passo "
       "sai da reta\n"},
      {"x = 1 + 0k, y = 66", "Ainda nao: essa familia nao muda com k: e so a solucao (1, 66)\n"},
  };
  for (const auto& c : cases) {
    const Round r = practise(std::string(c.answer) + "\n", {{62, 11, 788}});
    // The tab and the end of the prompt are part of the search, so the expected text must open the
    // reply and not just occur in it.
    EXPECT_NE(r.out.find("):\t" + c.said), std::string::npos) << c.answer << "\n" << r.out;
    // The input ends after one answer, right or wrong, and the practice must still end with status
    // 0.
    EXPECT_EQ(r.end.status, 0) << c.answer;
  }
  // For an equation with no solution, what a pair is told, of its member at 0.
  const Round none = practise("x = 1 + 3t, y = 1 - 2t\nx = 1 + 3t, y = 1 - 2t\n", {{4, 6, 7}});
  // At the first try the student is only told to look at the divisibility.
  EXPECT_NE(none.out.find(":\tAinda nao: com t = 0, 4*1 + 6*1 = 10, nao 7; veja se mdc(4, 6) "
                          "divide 7\n"),
            std::string::npos)
      << none.out;
  // The same wrong answer given again is told the verdict and what to type.
  EXPECT_NE(none.out.find(":\tAinda nao: com t = 0, 4*1 + 6*1 = 10; mdc(4, 6) = 2 nao divide c "
                          "= 7, entao nao ha solucao: responda N\n"),
            std::string::npos)
      << none.out;
}

// A right family answers both questions: the step is not asked, and the
// exercise counts as right at the first try; at the step, it is right too.
TEST(Homework, ARightFamilyIsTheWholeAnswer) {
  // Three lines serve for two exercises: the first is finished by a family alone, the second by a
  // pair and then by a family where the step is asked.
  const std::vector<Exercise> two = {{62, 11, 788}, {16, 23, 97}};
  const Round r = practise("x = 12 + 11k, y = 4 - 62k\n19 -9\nX = 19 + 23k, Y = -9 - 16k\n", two);
  EXPECT_TRUE(r.out.ends_with("com t = k\nAcertos: 2 de 2\n")) << r.out;
  const std::size_t second = r.out.find("Exercicio 2");
  // The text before the second heading is all of the first exercise, and it must not ask for the
  // step.
  EXPECT_EQ(r.out.substr(0, second).find("O passo"), std::string::npos) << r.out;
  // A wrong pair comes first, so the right family ends the exercise but earns no point.
  const Round late = practise("1 1\nx = 12 + 11k, y = 4 - 62k\n", {{62, 11, 788}});
  EXPECT_TRUE(late.out.ends_with("Acertos: 0 de 1\n")) << late.out;
}

// Some rows fit two diagnoses and fix which one wins. For 3X + 5Y = 2 the pair (1, -1) gives -2,
// the opposite of c, but swapped it gives 2, and the swap is named. For 16X + 23Y = -1 the pair
// (-10, 7) gives 1, which is both d and -c, and the sign of c is named.
TEST(Homework, EachDiagnosisInItsOrder) {
  const struct {
    const char* what;
    Exercise e;
    // Rows about the step begin with a right pair, since the step is asked only after it. The last
    // row tries a wrong sign first, so its diagnosis is for a second try.
    const char* answers;
    const char* said;
  } cases[] = {
      {"X and Y swapped",
       {-3, 5, 7},
       "2 1\n",
       "Ainda nao: -3*2 + 5*1 = -1, nao 7; com X e Y trocados o par da 7: X vem primeiro\n"},
      {"the sign of c",
       {16, 23, 97},
       "-19 9\n",
       "Ainda nao: 16*(-19) + 23*9 = -97, nao 97: esse par resolve a*X + b*Y = -97; confira o "
       "sinal "
       "de c\n"},
      {"swapped before the sign of c",
       {3, 5, 2},
       "1 -1\n",
       "Ainda nao: 3*1 + 5*(-1) = -2, nao 2; com X e Y trocados o par da 2: X vem primeiro\n"},
      {"the sign of c before Bezout's pair",
       {16, 23, -1},
       "-10 7\n",
       "Ainda nao: 16*(-10) + 23*7 = 1, nao -1: esse par resolve a*X + b*Y = 1; confira o sinal de "
       "c\n"},
      {"Bezout's pair, at the first try",
       {16, 23, 97},
       "-10 7\n",
       "Ainda nao: 16*(-10) + 23*7 = 1, que e d = mdc(16, 23): multiplique esse par por k = 97/1 = "
       "97\n"},
      {"the pair's value", {16, 23, 97}, "2 60\n", "Ainda nao: 16*2 + 23*60 = 1412, nao 97\n"},
      {"a pair where there is none",
       {4, 6, 7},
       "1 1\n",
       "Ainda nao: 4*1 + 6*1 = 10, nao 7; veja se mdc(4, 6) divide 7\n"},
      {"N where there are solutions",
       {62, 11, 788},
       "N\n",
       "Ainda nao: N diz que nao ha solucao; veja se mdc(62, 11) divide 788\n"},
      {"one sign of the step wrong",
       {43, -98, 1},
       "-41 -18\n98 -43\n",
       "Ainda nao: 43*98 + (-98)*(-43) = 8428, nao 0: o sinal do passo de Y esta trocado; a*dx + "
       "b*dy tem de dar 0, e com a e b de sinais opostos dx e dy tem o mesmo sinal\n"},
      {"the other sign of the step wrong",
       {16, 23, 97},
       "19 -9\n-23 -16\n",
       "Ainda nao: 16*(-23) + 23*(-16) = -736, nao 0: o sinal do passo de Y esta trocado; a*dx + "
       "b*dy tem de dar 0, e com a e b de mesmo sinal dx e dy tem sinais opostos\n"},
      {"a step twice the least",
       {16, 23, 97},
       "19 -9\n46 -32\n",
       "Ainda nao: (46, -32) e 2 vezes (23, -16), e pula a solucao (42, -25)\n"},
      {"a step three times the least",
       {16, 23, 97},
       "19 -9\n69 -48\n",
       "Ainda nao: (69, -48) e 3 vezes (23, -16), e pula as solucoes (42, -25) e (65, -41)\n"},
      {"a step off the line",
       {16, 23, 97},
       "19 -9\n23 16\n1 1\n",
       "Ainda nao: 16*1 + 23*1 = 39, nao 0: esse passo sai da reta\n"},
  };
  for (const auto& c : cases) {
    const Round r = practise(c.answers, {c.e});
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.what << "\n" << r.out;
  }
}

// Each form of a pair is the same answer, from a pipe and typed; 32,8 is
// refused with a message of its own.
TEST(Homework, EveryFormOfAPairIsTheSameAnswer) {
  for (const char* form : {"19 -9", "19, -9", "19; -9", "19;-9", "(19, -9)", "(19,-9)", "(19; -9)",
                           "x = 19, y = -9", "X=19 Y=-9"}) {
    // The same line must be taken in the same way however the reader gets its input.
    for (const auto kind : {NumberReader::Kind::kFile, NumberReader::Kind::kTyped}) {
      const Round r = practise(std::string(form) + "\n(23, -16)\n", {{16, 23, 97}}, kind);
      // Compares the whole end of the output, so no message may come between the answer and the
      // score.
      EXPECT_TRUE(
          r.out.ends_with("Certo: 16*19 + 23*(-9) = 97\nO passo de X e de Y ate a solucao "
                          "seguinte:\tCerto: as solucoes sao X = 19 + 23t, Y = -9 - 16t\n"
                          "Acertos: 1 de 1\n"))
          << form << "\n"
          << r.out;
    }
  }
  // Mixes refused lines with right ones. 0x13 is 19 in hexadecimal, so 0x13 -9 would be a right
  // answer if it were read that way, and it must be refused instead.
  const Round typed = practise("32,8\n-3,5\n0x13 -9\n19 -9\n23,16\n23 -16\n", {{16, 23, 97}},
                               NumberReader::Kind::kTyped);
  // The text after the message is the same question again: a refused line is not judged as a wrong
  // answer.
  EXPECT_NE(typed.out.find(":\tResposta invalida: 32,8 parece um decimal; escreva 32 8 ou (32, "
                           "8)\nUma solucao"),
            std::string::npos)
      << typed.out;
  EXPECT_NE(typed.out.find(":\tResposta invalida: -3,5 parece um decimal; escreva -3 5 ou (-3, "
                           "5)\nUma solucao"),
            std::string::npos)
      << typed.out;
  EXPECT_NE(typed.out.find(":\t" + std::string(testing::kTypedNotAnAnswer) + "Uma solucao"),
            std::string::npos)
      << typed.out;
  // At the step a decimal comma is refused too, and the step is asked again.
  EXPECT_NE(typed.out.find(":\tResposta invalida: 23,16 parece um decimal; escreva 23 16 ou (23, "
                           "16)\nO passo"),
            std::string::npos)
      << typed.out;
  // Four refused lines cost nothing: the first answer that was judged is the one that counts.
  EXPECT_TRUE(typed.out.ends_with("Acertos: 1 de 1\n")) << typed.out;
}

// ---- The diagnoses over many rounds ------------------------------------------

// Whether (x, y) solves e, exactly.
bool solves(const Exercise& e, Int128 x, Int128 y) {
  // In 128 bits, because the product of a coefficient and a 64-bit number may not fit in 64.
  return Int128{e.a} * x + Int128{e.b} * y == e.c;
}

std::vector<std::pair<Int128, Int128>> pairs_in(const std::string& line) {
  // Takes every (p, q) made of two numbers. A factor such as (-9) has no comma and is passed over,
  // but the arguments of mdc(4, 6) have this form too.
  static const std::regex pair(R"(\((-?[0-9]+), (-?[0-9]+)\))");
  std::vector<std::pair<Int128, Int128>> found;
  for (std::sregex_iterator m(line.begin(), line.end(), pair), end; m != end; ++m) {
    found.emplace_back(std::stoll((*m)[1]), std::stoll((*m)[2]));
  }
  return found;
}

// Over many drawn rounds, answered with wrong answers of every kind: every
// statement of a line is exact, a solution named as skipped or missed is
// one, a family said to be the solutions is, and the first wrong answer to
// a question never gives its answer away.
TEST(Homework, EveryStatementIsExactAndTheFirstTryGivesNothingAway) {
  std::mt19937_64 random(40);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  // Draws from -n to n: the remainder is one of 2n + 1 values from 0 up, made signed before n is
  // taken away, as an unsigned result would wrap.
  const auto small = [&](int n) { return static_cast<std::int64_t>(random() % (2 * n + 1)) - n; };
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const auto round = Exercises(seed).next_round();
    for (const Exercise& e : round) {
      const Bezout g = bezout(e.a, e.b);
      const bool solvable = e.c % g.d == 0;
      // A drawn round's numbers are small: all of these fit in 64 bits.
      const auto sx = static_cast<std::int64_t>(e.b / g.d);
      // With sx this is the least step: a*(b/d) + b*(-a/d) = 0.
      const auto sy = static_cast<std::int64_t>(-e.a / g.d);
      // Without solutions there is no true pair to start from, so (1, 1) takes its place in the
      // answers built below.
      const auto x = static_cast<std::int64_t>(solvable ? g.x * (e.c / g.d) : 1);
      const auto y = static_cast<std::int64_t>(solvable ? g.y * (e.c / g.d) : 1);
      // Moves the family's start off the solution by 1 to either side, or leaves it there.
      const std::int64_t shift = small(1);
      // Multiplies the least step: 0 gives a family that never moves, 1 and -1 give the whole set,
      // and 2 or 3 of either sign skip solutions.
      const std::int64_t times = small(3);
      const auto term = [](std::int64_t v) {
        // Writes the sign apart from the number, as people do: -62 becomes " - 62k" and 0 becomes
        // " + 0k".
        return (v < 0 ? " - " : " + ") + std::to_string(v < 0 ? -v : v) + "k";
      };
      const std::string family = "x = " + std::to_string(x + shift) + term(times * sx) +
                                 ", y = " + std::to_string(y) + term(times * sy);
      // One answer for each kind of mistake: a random pair, the solution swapped, the solution
      // with its signs changed, the pair that gives d, N, and a family. Some of them can be right
      // by chance, and N is right where there is no solution.
      const std::string answers[] = {
          std::to_string(small(50)) + " " + std::to_string(small(50)),
          std::to_string(y) + " " + std::to_string(x),
          std::to_string(-x) + " " + std::to_string(-y),
          "(" + decimal(g.x) + "; " + decimal(g.y) + ")",
          "N",
          family,
      };
      for (const std::string& first : answers) {
        // First the least step with the sign of Y changed, then a step whose two parts are
        // multiplied separately, so that it may be right, too long or off the line.
        const std::string steps = std::to_string(sx) + " " + std::to_string(-sy) + "\n" +
                                  std::to_string(small(4) * sx) + " " +
                                  std::to_string(small(4) * sy) + "\n";
        // The answer is given twice, so that both the hint of the first try and the fuller second
        // reply are seen. The right pair then leads on to the step. When an answer is accepted
        // sooner, the lines left over go to the next question.
        std::string input = first + "\n";
        input += first + "\n";
        input += std::to_string(x) + " " + std::to_string(y) + "\n";
        input += steps;
        input += steps;
        const Round r = practise(input, {e});
        const std::string what = std::to_string(e.a) + " " + std::to_string(e.b) + " " +
                                 std::to_string(e.c) + ": " + first;
        ASSERT_EQ(r.end.status, 0) << what << "\n" << r.out;
        // The scan below goes to end + 1 after each newline, so the text must end with one: npos +
        // 1 is 0 and would start it again.
        ASSERT_TRUE(r.out.ends_with("\n")) << what;
        // A family is right exactly when it starts at a solution and its
        // step is the least.
        if (first == family && solvable) {
          // A step of -1 times the least runs through the same solutions backwards, so it is as
          // right as 1.
          const bool right = shift == 0 && (times == 1 || times == -1);
          EXPECT_EQ(r.out.find(":\tCerto: sao as solucoes") != std::string::npos, right)
              << what << "\n"
              << r.out;
        }
        // True until an answer to the current question has been judged. The limit on what may be
        // told depends on it.
        bool first_of_question = true;
        for (std::size_t at = 0; at < r.out.size();) {
          const std::size_t end = r.out.find('\n', at);
          const std::string line = r.out.substr(at, end - at);
          // Moved on before the checks, because the continue further down would otherwise look at
          // the same line for ever.
          at = end + 1;
          ASSERT_EQ(testing::identities(line).false_ones, 0) << what << "\n" << line;
          // Once the program gives an answer itself, a new question follows. This is tested here
          // too, as such a line may have no prompt and be left by the continue below.
          if (line.starts_with("A resposta")) {
            first_of_question = true;
          }
          const std::size_t said = line.find(":\t");
          if (said == std::string::npos) {
            continue;
          }
          // What the program said to an answer, without the prompt before it.
          const std::string reply = line.substr(said + 2);
          const bool step = line.starts_with("O passo");
          // The step is left out: by then a solution has been accepted, and its hints may name
          // others.
          if (reply.starts_with("Ainda nao") && first_of_question && !step) {
            // Nothing of the answer: not whether there are solutions, nor one.
            for (const char* tell :
                 {"entao ha solucoes", "nao divide", "responda N", "entao nao ha"}) {
              EXPECT_EQ(reply.find(tell), std::string::npos) << what << "\n" << reply;
            }
            // But for the student's own solution, and the one a family
            // misses, which names no answer to this question.
            // (With c = 0 a step is a solution too.)
            if (reply.find("e so a solucao") == std::string::npos && e.c != 0) {
              // Cuts the reply at "falta", since the solution named after it is allowed. If the
              // word is absent, npos keeps the whole reply.
              for (const auto& [p, q] : pairs_in(reply.substr(0, reply.find("falta")))) {
                EXPECT_FALSE(solves(e, p, q)) << what << "\n" << reply;
              }
            }
          }
          // A line that was refused was not judged, so the next one is still a first try. Any
          // other reply ends that.
          first_of_question = reply.starts_with("Resposta invalida") && first_of_question;
          if (reply.find("pula") != std::string::npos || reply.find("falta") != std::string::npos) {
            // Starts at the word itself, because the pairs before it can be steps: in "(46, -32) e
            // 2 vezes (23, -16), e pula a solucao (42, -25)" only the last is a solution.
            const auto named = pairs_in(reply.substr(reply.find("pula") != std::string::npos
                                                         ? reply.find("pula")
                                                         : reply.find("falta")));
            // With no pair found, the loop after it would check nothing and pass.
            ASSERT_FALSE(named.empty()) << reply;
            for (const auto& [p, q] : named) {
              EXPECT_TRUE(solves(e, p, q)) << what << "\n" << reply;
            }
          }
          // Has to come after the assignment above, which has just cleared the flag for this same
          // reply.
          if (reply.starts_with("Certo") || reply.starts_with("A resposta")) {
            first_of_question = true;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace diofantina
