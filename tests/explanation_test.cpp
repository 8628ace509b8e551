// --explicar: the numbered sentences after a verdict. Every identity of
// numbers they write is evaluated here, exactly.
#include "answer/explanation.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "answer/judge.h"
#include "edge_weighted.h"
#include "euclid/solution.h"
#include "expected_texts.h"
#include "identities.h"
#include "in_memory.h"

namespace diofantina {
namespace {

// Runs the judge into a string and returns all it wrote. The result of judge is dropped because
// these tests look only at the text.
std::string judged(int a, int b, int c, Options options) {
  testing::StringOutput out;
  (void)judge(out, a, b, c, options);
  return out.out;
}

// The numbered sentences of the output, without their numbers, checked to be
// numbered 1, 2, 3, ... from the first.
std::vector<std::string> sentences(const std::string& out) {
  // The size of this list also tells which number must come next, so it has to grow only when a
  // line is accepted.
  std::vector<std::string> found;
  // The scan starts at the first newline, so the first line of the output is never taken for a
  // sentence, and text without a newline gives an empty list.
  for (std::size_t at = out.find('\n'); at != std::string::npos;) {
    const std::size_t end = out.find('\n', at + 1);
    // On a last line with no newline after it, npos is passed as the length, which takes the rest.
    // Otherwise the length leaves out the newlines at both ends.
    const std::string line = out.substr(at + 1, end == std::string::npos ? end : end - at - 1);
    // After two sentences only a line beginning "3. " is accepted. A skipped or repeated number is
    // therefore not collected, and shows up as a wrong count in the caller.
    const std::string number = std::to_string(found.size() + 1) + ". ";
    if (line.starts_with(number)) {
      found.push_back(line.substr(number.size()));
    }
    // The newline that ends this line opens the next one. When there is none, npos ends the loop.
    at = end;
  }
  return found;
}

// ---- Evaluating what a sentence writes ------------------------------------

// Every identity of numbers in `sentence` holds; how many there were.
int identities_hold(const std::string& sentence, const std::string& context) {
  // The evaluator gives two counts: the identities it could work out, and those of them that are
  // false.
  const testing::Identities found = testing::identities(sentence);
  // This has to be an EXPECT: the function returns a value, and the ASSERT macros need one that
  // returns void.
  EXPECT_EQ(found.false_ones, 0) << context << ": " << sentence;
  // A sentence with no identity passes with 0, so a caller that must know something was evaluated
  // has to look at this count.
  return found.checked;
}

// Tests the checker itself, since an evaluator that accepted everything would make the other tests
// pass for nothing. It must count true identities, fail on a wrong sum and on a wrong mdc, and
// leave names alone.
TEST(Explanation, TheEvaluatorCatchesAFalseIdentity) {
  EXPECT_EQ(identities_hold("3*2 + 5*(-1) = 1, e mdc(4, 6) = 2", "true"), 2);
  // The macro passes only if the statement gives exactly one non-fatal failure whose message holds
  // the quoted text. Here 6 - 5 is 1, not 2.
  EXPECT_NONFATAL_FAILURE(identities_hold("3*2 + 5*(-1) = 2", "false"), "3*2");
  EXPECT_NONFATAL_FAILURE(identities_hold("d = mdc(4, 6) = 4", "false"), "mdc");
  // Names set equal to numbers, and expressions in t, cannot be evaluated, so they count as no
  // identity and not as false ones.
  EXPECT_EQ(identities_hold("X0 = 60, Y0 = -30 e uma solucao; X = 5t", "names"), 0);
}

// ---- The sentences ---------------------------------------------------------

TEST(Explanation, SaysWhyForEveryKindOfVerdict) {
  // The same numbers can give different sentences under each of these: 3 5 30 ends with a hint
  // about --geral in the first, with the check in the second and with the range of t in the third.
  const Options plain{.explicar = true};
  const Options general{.geral = true, .explicar = true};
  const Options naturals{.naturais = true, .explicar = true};
  // Long sentences are written as two literals, one after the other.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  const struct {
    int a, b, c;
    Options options;
    std::vector<std::string> said;  // each sentence begins so
  } cases[] = {
      {3,
       5,
       30,
       plain,
       {"Dividindo com resto: 5 = 1*3 + 2, 3 = 1*2 + 1, 2 = 2*1 + 0; o ultimo resto nao nulo e "
        "d = mdc(3, 5) = 1",
        "d = 1 divide c = 30", "Voltando pelas divisoes: 1 = 1*3 - 1*2 = 1*3 - 1*(5 - 1*3)",
        "Multiplicando por k = c/d = 30/1 = 30: 3*60 + 5*(-30) = 30", "Se X, Y e outra solucao",
        "Conferindo com t = 1: X = 60 + 5 = 65", "Sem --geral o programa pede a e b positivos"}},
      {4,
       6,
       7,
       plain,
       {"Dividindo com resto: 6 = 1*4 + 2, 4 = 2*2 + 0",
        "d = 2 nao divide c = 7: como d divide a e b, divide a*X + b*Y para todo X e Y, que assim "
        "nunca vale 7",
        "Sem --geral"}},
      {-2,
       4,
       6,
       plain,
       {"Dividindo com resto: 4 = 2*2 + 0; o ultimo resto nao nulo e d = mdc(2, 4) = 2 (o mdc de a "
        "e b e o de |a| e |b|)",
        "d = 2 divide c = 6", "Sem --geral o programa pede a e b positivos"}},
      {5, 0, 10, plain, {"Sem --geral o programa pede a e b positivos"}},
      {4,
       6,
       10,
       plain,
       {"Dividindo", "d = 2 divide",
        "Voltando pelas divisoes: 2 = 1*6 - 1*4, ou seja 4*(-1) + 6*1 = 2", "Multiplicando",
        "Se X, Y", "Conferindo",
        "O programa escreve X = -5 + 6t, Y = 5 - 4t, com os passos b = 6 e a = 4, e nao b/d = 3 e "
        "a/d = 2: essa familia passa so por uma de cada 2 solucoes",
        "Sem --geral"}},
      {3,
       5,
       30,
       general,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y",
        "Para comecar do menor X >= 0: X0 = 60 = 12*5 + 0, que passa a 0: X = 5t, Y = 6 - 3t, a "
        "forma mais simples",
        "Conferindo com t = 1: X = 0 + 5 = 5, Y = 6 - 3 = 3, e 3*5 + 5*3 = 30"}},
      {-2,
       4,
       6,
       general,
       {"Dividindo", "d = 2",
        "Voltando pelas divisoes: 2 = 0*4 + 1*2, ou seja 2*1 + 4*0 = 2; com os sinais de a e b, "
        "-2*(-1) + 4*0 = 2",
        "Multiplicando", "Se X, Y", "Para comecar", "Conferindo"}},
      {5,
       -11,
       29,
       general,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y",
        "Para comecar do menor X >= 0 (como b < 0, t conta ao contrario, para X crescer com t): "
        "X0 = -58 = -6*11 + 8",
        "Conferindo"}},
      {0,
       5,
       15,
       general,
       {"d = mdc(0, 5) = 5: todo inteiro divide 0", "d = 5 divide", "Multiplicando",
        "Com a = 0, X nao aparece na equacao: qualquer X serve, e 5*Y = 15 da Y = 3; entao X = t, "
        "Y = 3",
        "Conferindo"}},
      {0, 0, 0, general, {"Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: todo par e solucao"}},
      {0,
       0,
       5,
       general,
       {"Com a = b = 0, a*X + b*Y vale 0 para todo X e Y: nenhum par e solucao, "
        "porque c = 5 nao e 0"}},
      {3,
       5,
       30,
       naturals,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y", "Para comecar", "Conferindo",
        "X = 5t >= 0 pede t >= 0; Y = 6 - 3t >= 0 pede t <= 2: as solucoes naturais sao as de t de "
        "0 a 2"}},
      // Bounds in lowest terms: 66/62 is 33/31.
      {62,
       11,
       788,
       naturals,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y", "Para comecar", "Conferindo",
        "X = 1 + 11t >= 0 pede t >= -1/11, isto e t >= 0; Y = 66 - 62t >= 0 pede t <= 33/31, isto "
        "e t <= 1: as solucoes naturais sao as de t de 0 a 1"}},
      // X0 already the least X >= 0: no arithmetic that moves nothing.
      {3,
       5,
       1,
       general,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y",
        "Para comecar do menor X >= 0: X0 = 2, ja o menor X >= 0: X = 2 + 5t, Y = -1 - 3t, a forma "
        "mais simples",
        "Conferindo"}},
      {3,
       5,
       7,
       naturals,
       {"Dividindo", "d = 1", "Voltando", "Multiplicando", "Se X, Y", "Para comecar", "Conferindo",
        "X = 4 + 5t >= 0 pede t >= -4/5, isto e t >= 0; Y = -1 - 3t >= 0 pede t <= -1/3, isto e "
        "t <= -1: nenhum t serve, e nao ha solucao natural"}},
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
  for (const auto& c : cases) {
    // Labels a failure with the equation and its options, since the table has the same numbers
    // under several options.
    const std::string what = std::to_string(c.a) + " " + std::to_string(c.b) + " " +
                             std::to_string(c.c) + (c.options.geral ? " -g" : "") +
                             (c.options.naturais ? " -n" : "");
    const std::vector<std::string> found = sentences(judged(c.a, c.b, c.c, c.options));
    // Must be an ASSERT: the loop below indexes the expected list by the sentences found, and
    // would read past its end if there were more of them. The second run of the judge happens only
    // when this fails.
    ASSERT_EQ(found.size(), c.said.size()) << what << ": " << judged(c.a, c.b, c.c, c.options);
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Only the beginning is compared, so an entry can be as short as "Dividindo" where the
      // wording is tested by another case.
      EXPECT_TRUE(found[i].starts_with(c.said[i]))
          << what << ", sentence " << i + 1 << ": " << found[i];
      // Covers the part of the sentence that the prefix does not fix. The count is ignored, as a
      // sentence may have no identity.
      identities_hold(found[i], what);
    }
  }
}

// The sentences come after the verdict, its steps and its counts, and before
// the line of the right-hand sides, which stays the last.
TEST(Explanation, ComesAfterTheStepsAndTheCounts) {
  // The two runs differ in explicar alone, so any other difference between their texts is caused
  // by the sentences.
  const std::string with = judged(3, 5, 30, {.passos = true, .naturais = true, .explicar = true});
  const std::string without = judged(3, 5, 30, {.passos = true, .naturais = true});
  const std::string coin = testing::right_sides(3, 5, 1, 7);
  // Must hold before the next line cuts that many characters off the end, or the cut would fall in
  // the wrong place.
  ASSERT_TRUE(without.ends_with(coin));
  const std::string before = without.substr(0, without.size() - coin.size());
  // The earlier text has to be unchanged, character for character, and the first sentence has to
  // follow it after a newline.
  EXPECT_TRUE(with.starts_with(before + "\n1. "));
  EXPECT_TRUE(with.ends_with(coin));
}

// A bound of t is a fraction in lowest terms whose denominator does not
// divide it, or an integer; and X0 is not moved by a step of 0.
void bounds_are_reduced(const std::string& sentence, const std::string& what) {
  // Needs the slash, so an integer bound such as t >= 0 does not match and passes. The regex is
  // static because this runs for thousands of sentences and compiling it each time is slow.
  static const std::regex fraction(R"(t [<>]= (-?[0-9]+)/([0-9]+))");
  for (std::sregex_iterator m(sentence.begin(), sentence.end(), fraction), end; m != end; ++m) {
    const std::int64_t n = std::stoll((*m)[1]);
    const std::int64_t q = std::stoll((*m)[2]);
    // 33/31 passes, while 66/62 fails with gcd 2 and 4/1 fails with q = 1. std::gcd works on
    // absolute values, so -4/5 passes too, and 0/5 fails because gcd(0, 5) is 5.
    EXPECT_TRUE(q > 1 && std::gcd(n, q) == 1) << what << ": " << sentence;
  }
  // Finds a reduction such as X0 = 2 = 0*5 + 2, which changes nothing. X0 = 60 = 12*5 + 0 is not
  // matched, because the zero must come right after the equals sign.
  static const std::regex unmoved(R"(X0 = -?[0-9]+ = 0\*)");
  EXPECT_FALSE(std::regex_search(sentence, unmoved)) << what << ": " << sentence;
}

// For edge-weighted random equations, every option: every identity holds.
TEST(Explanation, EveryIdentityHoldsForRandomEquations) {
  std::mt19937_64 random(31);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  const auto value = [&]() { return testing::edge_weighted(random); };
  const Options options[] = {
      {.explicar = true}, {.geral = true, .explicar = true}, {.naturais = true, .explicar = true}};
  for (int i = 0; i < 20000; ++i) {
    const int a = value();
    const int b = value();
    // Often a multiple of a part of b, so that more of them have a family.
    const std::int64_t multiple = static_cast<std::int64_t>(random() % 21) * (b / 7 + 1);
    // The multiple can leave the range of int: for b = INT_MAX it reaches 20 * 306783379 =
    // 6135667580. Such a value is replaced by a drawn one, since casting it would change the
    // number. For b from -13 to -7 the factor b/7 + 1 is 0, which gives c = 0.
    const int c = i % 3 == 0 && multiple >= INT_MIN && multiple <= INT_MAX
                      ? static_cast<int>(multiple)
                      : value();
    for (const Options& o : options) {
      const std::string what = std::to_string(a) + " " + std::to_string(b) + " " +
                               std::to_string(c) +
                               (o.naturais ? " -n"
                                : o.geral  ? " -g"
                                           : "");
      const std::vector<std::string> found = sentences(judged(a, b, c, o));
      // Whatever the verdict, at least one sentence is due. Without this, an output with none
      // would pass the loop below.
      ASSERT_FALSE(found.empty()) << what;
      // Summed over all the sentences of one output, because the minimum below is for the whole
      // explanation.
      int identities = 0;
      for (const std::string& sentence : found) {
        identities += identities_hold(sentence, what);
        bounds_are_reduced(sentence, what);
      }
      // A family has its particular solution and its check at least.
      const bool family = solve(a, b, c).kind == Solution::Kind::kFamily;
      // Without geral or naturais, the solution is explained only for positive a and b. For 5 0 10
      // the table above expects just the hint about --geral, which holds no identity.
      if (family && (o.geral || o.naturais || (a > 0 && b > 0))) {
        EXPECT_GE(identities, 2) << what;
      }
      // The helpers use EXPECT and do not stop the test, so this leaves at the first bad equation
      // instead of repeating the failure for thousands more.
      if (HasFailure()) {
        return;
      }
    }
  }
}

}  // namespace
}  // namespace diofantina
