/*
 * Judges a.X + b.Y = c for coefficients of either sign, zero included, and writes the result. One
 * call to solve() supplies both the outcome and Euclid's table, and the outcome picks the branch:
 * both coefficients 0, no solution, or a family. In each branch the verdict is written first, then
 * the steps if asked for, then the natural solutions where there can be some.
 */
#include "dialogue/general.h"

#include <cstdint>

#include "dialogue/naturals.h"
#include "dialogue/steps.h"
#include "dialogue/texts.h"
#include "dialogue/wording.h"
#include "euclid/euclid.h"
#include "euclid/solution.h"

namespace diofantina {

namespace {

std::int64_t magnitude(int n) {
  // Widened before the sign is turned, as the smallest int has no positive counterpart in int.
  return n < 0 ? -std::int64_t{n} : n;
}

}  // namespace

Verdict judge_general(TextOutput& out, int a, int b, int c, bool passos, bool naturais) {
  EuclidTable table;
  const Solution solution = solve(a, b, c, table);
  if (a == 0 && b == 0) {
    const bool every = solution.kind == Solution::Kind::kEveryPair;
    out.text(every ? texts::kEveryPair : texts::kNoPair);
    if (passos) {
      steps::zero_equation(out, c);
    }
    if (naturais && every) {
      naturals_of_every_pair(out);
    }
    return {every ? Verdict::Kind::kEveryPair : Verdict::Kind::kNoPair, solution};
  }
  const std::int64_t d = solution.d;
  if (solution.kind == Solution::Kind::kNotDivisible) {
    out.text(texts::kNoSolution);
    if (passos) {
      steps::table(out, magnitude(a), magnitude(b), table);
      steps::divides(out, c, d);
    }
    return {Verdict::Kind::kNoSolution, solution};
  }
  const Family& family = solution.family;
  out.text(texts::kSolution);
  write_general_family(out, a, b, family);
  if (passos) {
    // The table's answer row holds the Bezout pair of |a| and |b|.
    const std::int64_t s = table.answer()[EuclidTable::kS];
    const std::int64_t t = table.answer()[EuclidTable::kT];
    steps::table(out, magnitude(a), magnitude(b), table);
    steps::carried_signs(out, a, b, s, t);
    // The pair fits |a| and |b|; turning the sign of s when a is negative keeps a*s equal to |a|
    // times the old s, and likewise for t.
    steps::particular(out, a, b, c, d, a < 0 ? -s : s, b < 0 ? -t : t);
    if (a == 0 || b == 0) {
      steps::free_unknown(out, a);
    } else {
      steps::coefficients_of_t(out, a, b, d);
      steps::simplest(out, b, solution);
    }
  }
  if (naturais) {
    naturals(out, family);  // as printed: a free unknown is t itself
  }
  return {Verdict::Kind::kFamily, solution};
}

}  // namespace diofantina
