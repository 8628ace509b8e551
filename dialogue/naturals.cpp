#include "dialogue/naturals.h"

#include <cassert>
#include <cstdint>

#include "dialogue/texts.h"

namespace diofantina {

namespace {

// The natural pairs are listed when there are at most this many.
constexpr std::uint64_t kListed = 10;

void count(TextOutput& out, const TRange& range) {
  if (range.empty) {
    out.text(texts::kNone);
  } else if (!range.bounded()) {
    // A family steps in X or in Y, which bounds t on one side at least.
    assert(range.low || range.high);
    out.text(texts::kInfinite);
    if (range.low) {
      out.text(texts::kTAtLeast);
      out.number(*range.low);
    } else {
      out.text(texts::kTAtMost);
      out.number(*range.high);
    }
  } else if (range.count() == 1) {
    out.text(texts::kOneSolution);
    out.number(*range.low);
  } else {
    out.number(range.count());
    out.text(texts::kSolutionsFrom);
    out.number(*range.low);
    out.text(texts::kTo);
    out.number(*range.high);
  }
}

// Each (X, Y) of the range, in increasing t. A bounded range of natural
// solutions has |X|, |Y| <= 2^31: xt*t and yt*t, X - x0 and Y - y0, fit.
void pairs(TextOutput& out, const Family& f, const TRange& range) {
  out.text(texts::kPairs);
  for (std::int64_t t = *range.low; t <= *range.high; ++t) {
    if (t != *range.low) {
      out.text(texts::kComma);
    }
    out.text(texts::kOpen);
    out.number(f.x0 + f.xt * t);
    out.text(texts::kComma);
    out.number(f.y0 + f.yt * t);
    out.text(texts::kClose);
  }
}

}  // namespace

void naturals(TextOutput& out, const Family& family) {
  const TRange natural = at_least(family, 0);
  out.text(texts::kNaturals);
  count(out, natural);
  out.text(texts::kPositives);
  count(out, at_least(family, 1));
  if (natural_pairs_listed(natural)) {
    pairs(out, family, natural);
  }
}

bool natural_pairs_listed(const TRange& natural) {
  return natural.bounded() && natural.count() <= kListed;
}

void natural_right_sides(TextOutput& out, int a, int b, std::int64_t d) {
  // F = ab/d - a - b: exact in 64 bits, ab being at most 2^62.
  const std::int64_t f = std::int64_t{a} * b / d - a - b;
  out.text(texts::kEveryC);
  out.number(f < 0 ? 0 : f + d);
  if (d > 1) {
    out.text(texts::kMultipleOf);
    out.number(d);
  }
  out.text(texts::kHasNatural);
  if (f < 0) {
    return;  // a/d or b/d is 1: every c, or every multiple of d, has one
  }
  if (d > 1) {
    out.text(texts::kLargestMultipleOf);
    out.number(d);
    out.text(texts::kWithNone);
  } else {
    out.text(texts::kLargestC);
  }
  out.number(f);
  out.text(texts::kEquals);
  out.number(a);
  out.text(texts::kTimes);
  out.number(b);
  if (d > 1) {
    out.text(texts::kDividedBySign);
    out.number(d);
  }
  out.text(texts::kMinus);
  out.number(a);
  out.text(texts::kMinus);
  out.number(b);
}

void naturals_of_every_pair(TextOutput& out) {
  out.text(texts::kNaturals);
  out.text(texts::kInfinite);
  out.text(texts::kPositives);
  out.text(texts::kInfinite);
}

}  // namespace diofantina
