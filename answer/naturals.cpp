#include "answer/naturals.h"

#include <cassert>
#include <cstdint>

#include "answer/wording.h"
#include "io/texts.h"

namespace diofantina {

namespace {

// The natural pairs are listed when there are at most this many.
constexpr std::uint64_t kListed = 10;

// How many solutions `range` holds, and their t.
struct Count {
  const TRange& range;
  void write(TextOutput& out) const {
    if (range.empty) {
      out.text(texts::kNone);
    } else if (!range.bounded()) {
      // A family steps in X or in Y, which bounds t on one side at least.
      assert(range.low || range.high);
      if (range.low) {
        out.put(texts::kInfinite, texts::kTAtLeast, *range.low);
      } else {
        out.put(texts::kInfinite, texts::kTAtMost, *range.high);
      }
    } else if (range.count() == 1) {
      out.put(texts::kOneSolution, *range.low);
    } else {
      out.put(range.count(), texts::kSolutionsFrom, *range.low, texts::kTo, *range.high);
    }
  }
};

// Each (X, Y) of the range, in increasing t. A bounded range of natural
// solutions has |X|, |Y| <= 2^31: xt*t and yt*t, X - x0 and Y - y0, fit.
void pairs(TextOutput& out, const Family& f, const TRange& range) {
  out.text(texts::kPairs);
  for (std::int64_t t = *range.low; t <= *range.high; ++t) {
    out.put(t != *range.low ? texts::kComma : std::string_view{},
            Pair{Wide(f.x0 + f.xt * t), Wide(f.y0 + f.yt * t)});
  }
}

}  // namespace

void write_naturals(TextOutput& out, const Judgement& j) {
  assert(j.natural_known);
  if (j.verdict == Verdict::kEveryPair) {
    out.put(texts::kNaturals, texts::kInfinite, texts::kPositives, texts::kInfinite);
  } else if (j.has_family()) {
    const TRange positive = at_least(j.solution.family, 1);
    out.put(texts::kNaturals, Count{j.natural}, texts::kPositives, Count{positive});
    if (natural_pairs_listed(j.natural)) {
      pairs(out, j.solution.family, j.natural);
    }
  }
}

bool natural_pairs_listed(const TRange& natural) {
  return natural.bounded() && natural.count() <= kListed;
}

void write_natural_right_sides(TextOutput& out, const Judgement& j) {
  const int a = j.a;
  const int b = j.b;
  const std::int64_t d = j.solution.d;
  // F = ab/d - a - b: exact in 64 bits, ab being at most 2^62.
  const std::int64_t f = std::int64_t{a} * b / d - a - b;
  if (f < 0) {
    // a/d or b/d is 1: every c, or every multiple of d, has one.
    if (d > 1) {
      out.put(texts::kEveryC, 0, texts::kMultipleOf, d, texts::kHasNatural);
    } else {
      out.put(texts::kEveryC, 0, texts::kHasNatural);
    }
  } else if (d > 1) {
    out.put(texts::kEveryC, f + d, texts::kMultipleOf, d, texts::kHasNatural,
            texts::kLargestMultipleOf, d, texts::kWithNone, f, texts::kEquals, a, texts::kTimes, b,
            texts::kDividedBySign, d, texts::kMinus, a, texts::kMinus, b);
  } else {
    out.put(texts::kEveryC, f + 1, texts::kHasNatural, texts::kLargestC, f, texts::kEquals, a,
            texts::kTimes, b, texts::kMinus, a, texts::kMinus, b);
  }
}

}  // namespace diofantina
