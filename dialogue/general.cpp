#include "dialogue/general.h"

#include <cstdint>

#include "dialogue/naturals.h"
#include "dialogue/steps.h"
#include "dialogue/texts.h"
#include "euclid/euclid.h"

namespace diofantina {

namespace {

// " + nt" or " - nt", as a reader writes it.
void term_in_t(TextOutput& out, std::int64_t n) {
  out.text(n < 0 ? texts::kMinus : texts::kPlus);
  out.number(n < 0 ? -n : n);
  out.text(texts::kT);
}

std::int64_t magnitude(int n) {
  return n < 0 ? -std::int64_t{n} : n;
}

}  // namespace

void judge_general(TextOutput& out, int a, int b, int c, bool passos, bool naturais) {
  if (a == 0 && b == 0) {
    out.text(c == 0 ? texts::kEveryPair : texts::kNoPair);
    if (passos) {
      steps::zero_equation(out, c);
    }
    if (naturais && c == 0) {
      naturals_of_every_pair(out);
    }
    return;
  }
  // In 64 bits: |INT_MIN| is 2^31, and so may be d, b/d and a/d.
  WideEuclidTable table;
  std::int64_t s = magnitude(a);
  std::int64_t t = magnitude(b);
  mdcab(s, t, table);
  const std::int64_t d = table.answer()[WideEuclidTable::kR];
  if (c % d != 0) {
    out.text(texts::kNoSolution);
    if (passos) {
      steps::table(out, magnitude(a), magnitude(b), table);
      steps::divides(out, c, d);
    }
    return;
  }
  const std::int64_t x = a < 0 ? -s : s;
  const std::int64_t y = b < 0 ? -t : t;
  const std::int64_t k = c / d;  // |k*x| <= 2^31 * 2^31: no overflow
  out.text(texts::kSolutionX);
  if (a == 0) {
    out.text(texts::kTThenY);
    out.number(k * y);
  } else if (b == 0) {
    out.number(k * x);
    out.text(texts::kThenFreeY);
  } else {
    out.number(k * x);
    term_in_t(out, b / d);
    out.text(texts::kThenY);
    out.number(k * y);
    term_in_t(out, -(a / d));
  }
  if (passos) {
    steps::table(out, magnitude(a), magnitude(b), table);
    steps::carried_signs(out, a, b, s, t);
    steps::particular(out, a, b, c, d, x, y);
    if (a == 0 || b == 0) {
      steps::free_unknown(out, a);
    } else {
      steps::coefficients_of_t(out, a, b, d);
    }
  }
  if (naturais) {
    // The family as printed; a free unknown is t itself.
    naturals(out, a == 0   ? Family{0, 1, k * y, 0}
                  : b == 0 ? Family{k * x, 0, 0, 1}
                           : Family{k * x, b / d, k * y, -(a / d)});
  }
}

}  // namespace diofantina
