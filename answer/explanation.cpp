#include "answer/explanation.h"

#include <cstdint>
#include <numeric>
#include <string_view>

#include "answer/wording.h"
#include "euclid/euclid.h"
#include "euclid/family.h"
#include "euclid/solution.h"
#include "io/texts.h"

namespace diofantina {

namespace {

// " - v" or " + |v|", after X or Y.
struct Minus {
  std::int64_t v;
  void write(TextOutput& out) const { out.put(v < 0 ? texts::kPlus : texts::kMinus, magnitude(v)); }
};

// Numbered sentences, each a line: next() begins the next one.
class Sentences {
 public:
  explicit Sentences(TextOutput& out) : out_(out) {}
  TextOutput& next() {
    out_.put(texts::kNewLine, ++count_, texts::kNumberDot);
    return out_;
  }

 private:
  TextOutput& out_;
  int count_ = 0;
};

// The divisions of Euclid's table for |a| and |b| that a reader writes: all
// but a first one whose quotient is 0 (|a| < |b|, which swaps them).
struct Divisions {
  const EuclidTable& table;
  [[nodiscard]] int first() const {
    return table.filled > 2 && table.mat[2][EuclidTable::kQ] == 0 ? 3 : 2;
  }
  [[nodiscard]] int end() const { return table.filled; }
  // Row k's division: its dividend, quotient, divisor and remainder.
  [[nodiscard]] std::int64_t dividend(int k) const { return table.mat[k - 2][EuclidTable::kR]; }
  [[nodiscard]] std::int64_t quotient(int k) const { return table.mat[k][EuclidTable::kQ]; }
  [[nodiscard]] std::int64_t divisor(int k) const { return table.mat[k - 1][EuclidTable::kR]; }
  [[nodiscard]] std::int64_t remainder(int k) const { return table.mat[k][EuclidTable::kR]; }
};

// Row k's division, "p = q*s + r", after `separator`.
struct Division {
  const Divisions& divisions;
  int k;
  std::string_view separator;
  void write(TextOutput& out) const {
    out.put(separator, divisions.dividend(k), texts::kEquals, divisions.quotient(k), texts::kTimes,
            divisions.divisor(k), texts::kPlus, divisions.remainder(k));
  }
};

// Why d is gcd(|a|, |b|), by the divisions.
void gcd_sentence(Sentences& s, const Judgement& j, const Divisions& divisions) {
  TextOutput& out = s.next();
  const GcdOf gcd{magnitude(j.a), magnitude(j.b), j.solution.d};
  if (divisions.first() >= divisions.end() || j.a == 0 || j.b == 0) {
    out.put(texts::kDIs, gcd, texts::kZeroDividesAll);
  } else {
    out.text(texts::kDividing);
    for (int k = divisions.first(); k < divisions.end(); ++k) {
      out.put(Division{divisions, k, k == divisions.first() ? std::string_view{} : texts::kComma});
    }
    out.put(texts::kLastRemainderIs, gcd);
  }
  if (j.a < 0 || j.b < 0) {
    out.text(texts::kOfMagnitudes);
  }
}

// Whether d divides c, and what it means.
void divides_sentence(Sentences& s, std::int64_t c, std::int64_t d) {
  if (c % d == 0) {
    s.next().put(texts::kDIs, d, texts::kDividesC, c, texts::kSoSolutions);
  } else {
    s.next().put(texts::kDIs, d, texts::kDoesNotDivideC, c, texts::kNeverC, c,
                 texts::kNoIntegerSolution);
  }
}

// One step back through the divisions: q, the divisor of d = x*p + y*q,
// replaced by the division that left it, q = before - quotient*divisor.
// Returns the combination it gives, x' = y and y' = x - y*quotient.
Combination back_substitution(TextOutput& out, const Combination& d, std::int64_t before,
                              std::int64_t quotient, std::int64_t divisor) {
  const Combination next{d.y, before, d.x - d.y * quotient, divisor};
  out.put(texts::kEquals, d.x, texts::kTimes, d.p, d.y < 0 ? texts::kMinus : texts::kPlus,
          magnitude(d.y), texts::kTimesOpen, before, texts::kMinus, quotient, texts::kTimes,
          divisor, texts::kClose, texts::kEquals, next);
  return next;
}

// d as a combination of |a| and |b|, going back through the divisions from
// the last with a remainder: d = x*p + y*q, each divisor replaced by the
// division that left it. Then the pair with the signs of a and b.
void bezout_sentence(Sentences& s, const Judgement& j, const Divisions& divisions) {
  TextOutput& out = s.next();
  const std::int64_t d = j.solution.d;
  const std::int64_t u = j.table.answer()[EuclidTable::kU];
  const std::int64_t v = j.table.answer()[EuclidTable::kV];
  const std::int64_t ma = magnitude(j.a);
  const std::int64_t mb = magnitude(j.b);
  int k = divisions.end() - 2;  // the division whose remainder is d
  if (k >= divisions.first()) {
    Combination last{1, divisions.dividend(k), -divisions.quotient(k), divisions.divisor(k)};
    out.put(texts::kGoingBack, d, texts::kEquals, last);
    for (--k; k >= divisions.first(); --k) {
      last = back_substitution(out, last, divisions.dividend(k), divisions.quotient(k),
                               divisions.divisor(k));
    }
  } else {
    out.put(texts::kGoingBack, d, texts::kEquals, Combination{0, ma == d ? mb : ma, 1, d});
  }
  out.put(texts::kThatIs, Products{ma, u, mb, v}, texts::kEquals, d);
  if (j.a < 0 || j.b < 0) {
    out.put(texts::kWithSigns, Products{j.a, j.a < 0 ? -u : u, j.b, j.b < 0 ? -v : v},
            texts::kEquals, d);
  }
}

void particular_sentence(Sentences& s, const Judgement& j) {
  const Solution& solution = j.solution;
  s.next().put(texts::kTimesK, j.c, texts::kDividedBySign, solution.d, texts::kEquals,
               j.c / solution.d, texts::kColon, Products{j.a, solution.x, j.b, solution.y},
               texts::kEquals, j.c, texts::kSoX0, solution.x, texts::kY0Is, solution.y,
               texts::kIsASolution);
}

// Why every solution is the particular one plus a multiple of the step.
void every_solution_sentence(Sentences& s, const Judgement& j) {
  const int a = j.a;
  const int b = j.b;
  const Solution& solution = j.solution;
  if (a == 0) {
    s.next().put(texts::kAZeroFree, b, texts::kTimes, texts::kUnknownY, texts::kEquals, j.c,
                 texts::kGives, texts::kUnknownY, texts::kEquals, solution.y, texts::kThenFamily,
                 FamilyInWords{solution.family});
    return;
  }
  if (b == 0) {
    s.next().put(texts::kBZeroFree, a, texts::kTimes, texts::kUnknownX, texts::kEquals, j.c,
                 texts::kGives, texts::kUnknownX, texts::kEquals, solution.x, texts::kThenFamily,
                 FamilyInWords{solution.family});
    return;
  }
  const std::int64_t d = solution.d;
  const std::int64_t ad = a / d;
  const std::int64_t bd = b / d;
  const Minus x{solution.x};
  const Minus y{solution.y};
  s.next().put(texts::kIfAnother, a, texts::kTimesXMinus, x, texts::kClose, texts::kPlus,
               Operand{b}, texts::kTimesYMinus, y, texts::kClose, texts::kIsZeroDividing, d,
               texts::kColon, ad, texts::kTimesXMinus, x, texts::kClose, texts::kEquals, -bd,
               texts::kTimesYMinus, y, texts::kClose, texts::kAsNoCommonFactor, magnitude(ad),
               texts::kAndNumber, magnitude(bd), texts::kHaveNoCommonFactor, magnitude(bd),
               texts::kDividesXMinus, x, texts::kEverySolutionIs,
               FamilyInWords{{solution.x, bd, solution.y, -ad}}, texts::kForEveryT, texts::kOpen,
               bd, texts::kComma, -ad, texts::kClose);
}

void simplest_sentence(Sentences& s, const Judgement& j) {
  const Solution& solution = j.solution;
  const Family& simplest = solution.family;
  // x = q*m + X0, q rounded down.
  const std::int64_t q = (solution.x - simplest.x0) / simplest.xt;
  TextOutput& out = s.next();
  out.put(texts::kFromLeastX, j.b < 0 ? texts::kBackwardsT : Said{}, texts::kX0Is, solution.x);
  if (q == 0) {
    // Nothing to move: no arithmetic that leaves X0 as it is.
    out.text(texts::kAlreadyLeastX);
  } else {
    out.put(texts::kEquals, q, texts::kTimes, simplest.xt, texts::kPlus, simplest.x0,
            texts::kBecomes, simplest.x0);
  }
  out.put(texts::kColon, FamilyInWords{simplest}, texts::kSimplest);
}

// The family printed at t = 1, and the equation for it.
void check_sentence(Sentences& s, const Judgement& j, const Family& f) {
  s.next().put(texts::kCheckingWith, Sum{f.x0, f.xt}, texts::kEquals, f.x0 + f.xt, texts::kCommaY,
               Sum{f.y0, f.yt}, texts::kEquals, f.y0 + f.yt, texts::kCommaAnd,
               Products{j.a, f.x0 + f.xt, j.b, f.y0 + f.yt}, texts::kEquals, j.c);
}

// n/q in lowest terms, q > 0: "33/31"; the integer when q divides n.
struct Fraction {
  std::int64_t n, q;
  void write(TextOutput& out) const {
    const std::int64_t g = std::gcd(n, q);  // |n| < 2^63: no overflow
    if (g == q) {
      out.number(n / q);
    } else {
      out.put(n / g, texts::kDividedBySign, q / g);
    }
  }
};

// What v0 + vt*t >= 0 asks of t: the bound, and its integer when it is a
// fraction.
struct Asks {
  std::string_view unknown;
  std::int64_t v0, vt;
  void write(TextOutput& out) const {
    if (vt == 0) {
      out.put(unknown, texts::kEquals, v0, v0 >= 0 ? texts::kAlways : texts::kNever);
      return;
    }
    const bool up = vt > 0;
    // t >= -v0/vt rounded up, or t <= v0/(-vt) rounded down.
    const Fraction bound{up ? -v0 : v0, up ? vt : -vt};
    out.put(unknown, texts::kEquals, InT{v0, vt}, texts::kAsks,
            up ? texts::kTAtLeastFraction : texts::kTAtMostFraction, bound);
    if (bound.n % bound.q != 0) {
      const TRange range = at_least({v0, vt, 0, 0}, 0);
      out.put(texts::kThatIsT, up ? texts::kAtLeastSign : texts::kAtMostSign,
              up ? *range.low : *range.high);
    }
  }
};

// The inequalities of X >= 0 and Y >= 0, and the natural range of t.
void naturals_sentence(Sentences& s, const Judgement& j) {
  const Family& f = j.solution.family;
  const TRange& natural = j.natural;
  TextOutput& out = s.next();
  out.put(Asks{texts::kUnknownX, f.x0, f.xt}, texts::kSemicolon,
          Asks{texts::kUnknownY, f.y0, f.yt});
  if (natural.empty) {
    out.text(texts::kNoNatural);
  } else if (natural.low && !natural.high) {
    out.put(texts::kInfinitelyNatural, texts::kAtLeastSign, *natural.low);
  } else if (!natural.low) {
    out.put(texts::kInfinitelyNatural, texts::kAtMostSign, *natural.high);
  } else if (natural.count() == 1) {
    out.put(texts::kNaturalOne, *natural.low);
  } else {
    out.put(texts::kNaturalsFrom, *natural.low, texts::kTo, *natural.high);
  }
}

// The plain family, X = x + bt, Y = y - at, when d > 1.
void every_dth_sentence(Sentences& s, const Judgement& j) {
  const Solution& solution = j.solution;
  s.next().put(texts::kEveryDthPlain, FamilyInWords{j.plain_family()}, texts::kWithStepsB, j.b,
               texts::kAndStepA, j.a, texts::kNotBOverD, j.b / solution.d, texts::kAndAOverD,
               j.a / solution.d, texts::kOnlyOneIn, solution.d, texts::kSolutionsWord);
}

// The sentences of a verdict with a family.
void family_sentences(Sentences& s, const Judgement& j, const Divisions& divisions, bool naturais) {
  if (j.a != 0 && j.b != 0) {
    bezout_sentence(s, j, divisions);
  }
  particular_sentence(s, j);
  every_solution_sentence(s, j);
  if (j.form == Form::kGeneral) {
    if (j.a != 0 && j.b != 0) {
      simplest_sentence(s, j);
    }
    check_sentence(s, j, j.solution.family);
    if (naturais) {
      naturals_sentence(s, j);
    }
    return;
  }
  check_sentence(s, j, j.plain_family());
  if (j.verdict == Verdict::kEveryDth) {
    every_dth_sentence(s, j);
  }
  s.next().text(texts::kWhyPositive);
}

}  // namespace

void explain(TextOutput& out, const Judgement& j, bool naturais) {
  Sentences s(out);
  const Divisions divisions{j.table};
  switch (j.verdict) {
    case Verdict::kEveryPair:
      s.next().text(texts::kEveryPairWhy);
      return;
    case Verdict::kNoPair:
      s.next().put(texts::kNoPairWhy, j.c, texts::kIsNotZero);
      return;
    case Verdict::kNotPositive:
      if (j.b == 0) {
        s.next().put(texts::kWhyPositive, texts::kBZeroStops);
        return;
      }
      gcd_sentence(s, j, divisions);
      divides_sentence(s, j.c, j.solution.d);
      s.next().text(texts::kWhyPositive);
      return;
    case Verdict::kNoSolution:
      gcd_sentence(s, j, divisions);
      divides_sentence(s, j.c, j.solution.d);
      if (j.form == Form::kPlain) {
        s.next().text(texts::kWhyPositive);
      }
      return;
    case Verdict::kFamily:
    case Verdict::kEveryDth:
      gcd_sentence(s, j, divisions);
      divides_sentence(s, j.c, j.solution.d);
      family_sentences(s, j, divisions, naturais);
      return;
  }
}

}  // namespace diofantina
