/*
 * Writes the reasoning behind a verdict as numbered sentences, each filled with the numbers of the
 * equation at hand. explain() solves the equation again to get Euclid's table, then calls one
 * function per sentence, in the order of the argument: gcd, divisibility, Bezout's identity,
 * particular solution, all solutions, check. It stops early where the argument ends, such as when
 * d does not divide c. The sentences share one counter and one output through Sentences, and the
 * gcd and Bezout sentences read the same table through Divisions, so the table must be filled
 * before either is written.
 */
#include "dialogue/explanation.h"

#include <cstdint>

#include "dialogue/texts.h"
#include "dialogue/wording.h"
#include "euclid/euclid.h"
#include "euclid/family.h"
#include "euclid/solution.h"

namespace diofantina {

namespace {

// ---- Writing numbers -----------------------------------------------------

std::int64_t magnitude(std::int64_t n) {
  // Taken in 64 bits, so that the magnitude of the smallest int, 2147483648, still fits.
  return n < 0 ? -n : n;
}

// "x*p + y*q" or "x*p - |y|*q".
void combination(TextOutput& out, std::int64_t x, std::int64_t p, std::int64_t y, std::int64_t q) {
  // The sign of y goes into the operator, so y = -2 is written as a minus and 2, not as a plus
  // before a negative number. x keeps its own sign, as it comes first.
  out.number(x);
  out.text(texts::kTimes);
  out.number(p);
  out.text(y < 0 ? texts::kMinus : texts::kPlus);
  out.number(magnitude(y));
  out.text(texts::kTimes);
  out.number(q);
}

// "v0 + vt" or "v0 - |vt|".
void sum(TextOutput& out, std::int64_t v0, std::int64_t vt) {
  out.number(v0);
  out.text(vt < 0 ? texts::kMinus : texts::kPlus);
  out.number(magnitude(vt));
}

// " - v" or " + |v|", after X or Y.
void minus(TextOutput& out, std::int64_t v) {
  // The sign turns over because v is subtracted: for v = -5, X - v is written X + 5.
  out.text(v < 0 ? texts::kPlus : texts::kMinus);
  out.number(magnitude(v));
}

// A family in a sentence: "X = 5t, Y = 6 - 3t", "X = t, Y = 2".
void family_in_words(TextOutput& out, const Family& f) {
  out.text(texts::kX);
  // A step of 0 means that the unknown does not depend on t, so only its constant is written.
  if (f.xt == 0) {
    out.number(f.x0);
  } else {
    write_in_t(out, f.x0, f.xt);
  }
  out.text(texts::kAndY);
  if (f.yt == 0) {
    out.number(f.y0);
  } else {
    write_in_t(out, f.y0, f.yt);
  }
}

// ---- The sentences -------------------------------------------------------

class Sentences {
 public:
  explicit Sentences(TextOutput& out) : out_(out) {}
  // Starts a sentence: the line break comes before the number, so the last sentence is left
  // without one after it. Each call uses up a number, so call it once per sentence and write the
  // rest to the stream it returns.
  TextOutput& next() {
    out_.text(texts::kNewLine);
    out_.number(++count_);
    out_.text(texts::kNumberDot);
    return out_;
  }

 private:
  TextOutput& out_;
  int count_ = 0;
};

// The divisions of Euclid's table for |a| and |b| that a reader writes: all
// but a first one whose quotient is 0 (|a| < |b|, which swaps them).
struct Divisions {
  // Held by reference: the table must outlive this view.
  const EuclidTable& table;
  [[nodiscard]] int first() const {
    // For 12 and 18, row 2 is 12 = 0 * 18 + 12, which only swaps them, so the divisions start at
    // row 3 with 18 = 1 * 12 + 6. The test of filled comes first, so that row 2 is read only when
    // it exists.
    return table.filled > 2 && table.mat[2][EuclidTable::kQ] == 0 ? 3 : 2;
  }
  [[nodiscard]] int end() const { return table.filled; }
  // Row k's division: its dividend, quotient, divisor and remainder.
  [[nodiscard]] std::int64_t dividend(int k) const { return table.mat[k - 2][EuclidTable::kR]; }
  [[nodiscard]] std::int64_t quotient(int k) const { return table.mat[k][EuclidTable::kQ]; }
  [[nodiscard]] std::int64_t divisor(int k) const { return table.mat[k - 1][EuclidTable::kR]; }
  [[nodiscard]] std::int64_t remainder(int k) const { return table.mat[k][EuclidTable::kR]; }
};

void why_positive(Sentences& s) {
  s.next().text(texts::kWhyPositive);
}

// Why d is gcd(|a|, |b|), by the divisions.
void gcd_sentence(Sentences& s, int a, int b, const Divisions& divisions, std::int64_t d) {
  TextOutput& out = s.next();
  const std::int64_t ma = magnitude(a);
  const std::int64_t mb = magnitude(b);
  // With a zero coefficient there is no chain of divisions worth showing: the gcd is the other
  // magnitude, and the closing words give the reason instead.
  const bool by_zero = divisions.first() >= divisions.end() || a == 0 || b == 0;
  if (by_zero) {
    out.text(texts::kMdcOf);
  } else {
    out.text(texts::kDividing);
    // For 30 and 18 this writes 30 = 1 * 18 + 12, 18 = 1 * 12 + 6 and 12 = 2 * 6 + 0; the gcd is
    // the last remainder that is not 0, here 6.
    for (int k = divisions.first(); k < divisions.end(); ++k) {
      if (k != divisions.first()) {
        out.text(texts::kComma);
      }
      out.number(divisions.dividend(k));
      out.text(texts::kEquals);
      out.number(divisions.quotient(k));
      out.text(texts::kTimes);
      out.number(divisions.divisor(k));
      out.text(texts::kPlus);
      out.number(divisions.remainder(k));
    }
    out.text(texts::kLastRemainderIs);
  }
  out.number(ma);
  out.text(texts::kComma);
  out.number(mb);
  out.text(texts::kClose);
  out.text(texts::kEquals);
  out.number(d);
  if (by_zero) {
    out.text(texts::kZeroDividesAll);
  }
  // The divisions used |a| and |b|, so a reader who sees a negative coefficient is told so.
  if (a < 0 || b < 0) {
    out.text(texts::kOfMagnitudes);
  }
}

// Whether d divides c, and what it means; true when it does.
bool divides_sentence(Sentences& s, std::int64_t c, std::int64_t d) {
  TextOutput& out = s.next();
  out.text(texts::kDIs);
  out.number(d);
  // d must not be 0 here; explain() returns before this point when a and b are both 0. A negative
  // c works too, as the remainder of an exact division is 0 whatever the sign.
  if (c % d == 0) {
    out.text(texts::kDividesC);
    out.number(c);
    out.text(texts::kSoSolutions);
    return true;
  }
  out.text(texts::kDoesNotDivideC);
  out.number(c);
  out.text(texts::kNeverC);
  out.number(c);
  out.text(texts::kNoIntegerSolution);
  return false;
}

// d as a combination of |a| and |b|, going back through the divisions from
// the last with a remainder: d = x*p + y*q, each divisor replaced by the
// division that left it. Then the pair with the signs of a and b.
void bezout_sentence(Sentences& s, int a, int b, const Divisions& divisions, std::int64_t d,
                     std::int64_t u, std::int64_t v) {
  TextOutput& out = s.next();
  out.text(texts::kGoingBack);
  int k = divisions.end() - 2;  // the division whose remainder is d
  std::int64_t x = 1;
  std::int64_t y = 0;
  std::int64_t p = d;
  std::int64_t q = 0;
  out.number(d);
  out.text(texts::kEquals);
  // The last division leaves 0, so the one before it gives d alone on one side: 18 = 1 * 12 + 6
  // becomes 6 = 1 * 18 - 1 * 12.
  if (k >= divisions.first()) {
    x = 1;
    p = divisions.dividend(k);
    y = -divisions.quotient(k);
    q = divisions.divisor(k);
    combination(out, x, p, y, q);
    // q was left by the division before: q = p' - q'*r', and p = r'.
    for (--k; k >= divisions.first(); --k) {
      const std::int64_t before = divisions.dividend(k);
      const std::int64_t quotient = divisions.quotient(k);
      const std::int64_t divisor = divisions.divisor(k);
      out.text(texts::kEquals);
      out.number(x);
      out.text(texts::kTimes);
      out.number(p);
      out.text(y < 0 ? texts::kMinus : texts::kPlus);
      out.number(magnitude(y));
      out.text(texts::kTimes);
      out.text(texts::kOpen);
      out.number(before);
      out.text(texts::kMinus);
      out.number(quotient);
      out.text(texts::kTimes);
      out.number(divisor);
      out.text(texts::kClose);
      const std::int64_t next_x = y;
      // Since p equals this division's divisor, x*p + y*(before - quotient*divisor) regroups as
      // y*before + (x - y*quotient)*divisor. From 6 = 1 * 18 - 1 * 12 and 12 = 30 - 1 * 18 come x
      // = -1 and y = 1 + 1 = 2, so 6 = -1 * 30 + 2 * 18. Both new values need the old x and y,
      // hence the temporaries.
      const std::int64_t next_y = x - y * quotient;
      x = next_x;
      y = next_y;
      p = before;
      q = divisor;
      out.text(texts::kEquals);
      combination(out, x, p, y, q);
    }
  } else {
    // Only one division was written, so the smaller magnitude is d itself and there is nothing to
    // go back through: for 12 and 4, 4 = 0 * 12 + 1 * 4. The test picks the other magnitude,
    // whichever side d is on.
    combination(out, 0, magnitude(a) == d ? magnitude(b) : magnitude(a), 1, d);
  }
  out.text(texts::kThatIs);
  write_products(out, magnitude(a), u, magnitude(b), v);
  out.text(texts::kEquals);
  out.number(d);
  if (a < 0 || b < 0) {
    out.text(texts::kWithSigns);
    // Negating a coefficient and its factor together leaves the product as it was, so the sum is
    // still d.
    write_products(out, a, a < 0 ? -u : u, b, b < 0 ? -v : v);
    out.text(texts::kEquals);
    out.number(d);
  }
}

void particular_sentence(Sentences& s, int a, int b, int c, const Solution& solution) {
  TextOutput& out = s.next();
  out.text(texts::kTimesK);
  out.number(c);
  out.text(texts::kDividedBySign);
  out.number(solution.d);
  out.text(texts::kEquals);
  // Exact, because explain() reaches this sentence only after d was found to divide c.
  out.number(c / solution.d);
  out.text(texts::kColon);
  write_products(out, a, solution.x, b, solution.y);
  out.text(texts::kEquals);
  out.number(c);
  out.text(texts::kSoX0);
  out.number(solution.x);
  out.text(texts::kY0Is);
  out.number(solution.y);
  out.text(texts::kIsASolution);
}

// Why every solution is the particular one plus a multiple of the step.
void every_solution_sentence(Sentences& s, int a, int b, int c, const Solution& solution) {
  TextOutput& out = s.next();
  const std::int64_t d = solution.d;
  // With one coefficient 0, the equation fixes the other unknown and leaves this one free: 0X + 3Y
  // = 6 gives Y = 2 and X = t. The general argument below divides by neither case's zero step, so
  // it is not used.
  if (a == 0 || b == 0) {
    out.text(a == 0 ? texts::kAZeroFree : texts::kBZeroFree);
    out.number(a == 0 ? b : a);
    out.text(texts::kTimes);
    out.text(a == 0 ? texts::kUnknownY : texts::kUnknownX);
    out.text(texts::kEquals);
    out.number(c);
    out.text(texts::kGives);
    out.text(a == 0 ? texts::kUnknownY : texts::kUnknownX);
    out.text(texts::kEquals);
    out.number(a == 0 ? solution.y : solution.x);
    out.text(texts::kSo);
    family_in_words(out, simplest_family(a, b, c, solution));
    return;
  }
  // The argument subtracts the particular solution from any other, giving a(X - x) + b(Y - y) = 0,
  // and divides by d. a/d and b/d have no common factor, so b/d must divide X - x.
  const std::int64_t ad = a / d;
  const std::int64_t bd = b / d;
  out.text(texts::kIfAnother);
  out.number(a);
  out.text(texts::kTimesXMinus);
  minus(out, solution.x);
  out.text(texts::kClose);
  out.text(texts::kPlus);
  write_operand(out, b);
  out.text(texts::kTimesYMinus);
  minus(out, solution.y);
  out.text(texts::kClose);
  out.text(texts::kIsZeroDividing);
  out.number(d);
  out.text(texts::kColon);
  out.number(ad);
  out.text(texts::kTimesXMinus);
  minus(out, solution.x);
  out.text(texts::kClose);
  out.text(texts::kEquals);
  out.number(-bd);
  out.text(texts::kTimesYMinus);
  minus(out, solution.y);
  out.text(texts::kClose);
  out.text(texts::kAsNoCommonFactor);
  out.number(magnitude(ad));
  out.text(texts::kAndWord);
  out.number(magnitude(bd));
  out.text(texts::kHaveNoCommonFactor);
  out.number(magnitude(bd));
  out.text(texts::kDividesXMinus);
  minus(out, solution.x);
  out.text(texts::kEverySolutionIs);
  // Adding b/d to X and taking a/d from Y changes the sum by ab/d - ba/d = 0, so each t gives a
  // solution.
  family_in_words(out, {solution.x, bd, solution.y, -ad});
  out.text(texts::kForEveryT);
  out.text(texts::kOpen);
  out.number(bd);
  out.text(texts::kComma);
  out.number(-ad);
  out.text(texts::kClose);
}

void simplest_sentence(Sentences& s, int b, const Solution& solution, const Family& simplest) {
  TextOutput& out = s.next();
  // x = q*m + X0, q rounded down.
  const std::int64_t q = (solution.x - simplest.x0) / simplest.xt;
  out.text(texts::kFromLeastX);
  if (b < 0) {
    out.text(texts::kBackwardsT);
  }
  out.text(texts::kX0Is);
  out.number(solution.x);
  out.text(texts::kEquals);
  out.number(q);
  out.text(texts::kTimes);
  out.number(simplest.xt);
  out.text(texts::kPlus);
  out.number(simplest.x0);
  out.text(texts::kBecomes);
  out.number(simplest.x0);
  out.text(texts::kColon);
  family_in_words(out, simplest);
  out.text(texts::kSimplest);
}

// The family printed at t = 1, and the equation for it.
void check_sentence(Sentences& s, int a, int b, int c, const Family& f) {
  TextOutput& out = s.next();
  out.text(texts::kCheckingWith);
  sum(out, f.x0, f.xt);
  out.text(texts::kEquals);
  // t = 1 tests the steps as well as the starting pair, which t = 0 would not.
  out.number(f.x0 + f.xt);
  out.text(texts::kAndY);
  sum(out, f.y0, f.yt);
  out.text(texts::kEquals);
  out.number(f.y0 + f.yt);
  out.text(texts::kAnd);
  write_products(out, a, f.x0 + f.xt, b, f.y0 + f.yt);
  out.text(texts::kEquals);
  out.number(c);
}

// What v0 + vt*t >= 0 asks of t.
void asks(TextOutput& out, std::string_view unknown, std::int64_t v0, std::int64_t vt) {
  out.text(unknown);
  out.text(texts::kEquals);
  // A constant sets no bound on t: the condition holds for all t or for none. Returning here also
  // keeps the division by vt out of the text.
  if (vt == 0) {
    out.number(v0);
    out.text(v0 >= 0 ? texts::kAlways : texts::kNever);
    return;
  }
  write_in_t(out, v0, vt);
  out.text(texts::kAsks);
  // The second unknown is given as the constant 0, which meets the condition by itself, so the
  // range comes from v0 and vt alone.
  const TRange range = at_least({v0, vt, 0, 0}, 0);
  out.text(vt > 0 ? texts::kTAtLeastFraction : texts::kTAtMostFraction);
  // t >= -v0/vt for vt > 0, t <= v0/(-vt) for vt < 0.
  out.number(vt > 0 ? -v0 : v0);
  out.text(texts::kDividedBySign);
  out.number(magnitude(vt));
  out.text(texts::kThatIsT);
  out.text(vt > 0 ? texts::kAtLeastSign : texts::kAtMostSign);
  // The bound is rounded inwards to an integer: 5 - 2t >= 0 asks t <= 5/2, that is t <= 2, and -3
  // + 2t >= 0 asks t >= 3/2, that is t >= 2.
  out.number(vt > 0 ? *range.low : *range.high);
}

void naturals_sentence(Sentences& s, const Family& f) {
  TextOutput& out = s.next();
  asks(out, texts::kUnknownX, f.x0, f.xt);
  out.text(texts::kSemicolon);
  asks(out, texts::kUnknownY, f.y0, f.yt);
  // Both conditions at once. X = 3t, Y = 4 - 2t needs t >= 0 and t <= 2, so t runs from 0 to 2.
  // Emptiness is tested first, since the later branches read the bounds.
  const TRange natural = at_least(f, 0);
  if (natural.empty) {
    out.text(texts::kNoNatural);
  } else if (!natural.bounded()) {
    out.text(texts::kInfinitelyNatural);
    // Not bounded means one side is open, so the bound that is present picks both the sign and the
    // number.
    out.text(natural.low ? texts::kAtLeastSign : texts::kAtMostSign);
    out.number(natural.low ? *natural.low : *natural.high);
  } else if (natural.count() == 1) {
    out.text(texts::kNaturalOne);
    out.number(*natural.low);
  } else {
    out.text(texts::kNaturalsFrom);
    out.number(*natural.low);
    out.text(texts::kTo);
    out.number(*natural.high);
  }
}

// The plain family, X = x + bt, Y = y - at, when d > 1.
void every_dth_sentence(Sentences& s, int a, int b, const Solution& solution) {
  TextOutput& out = s.next();
  out.text(texts::kEveryDthPlain);
  // For 6X + 4Y = 10, d = 2: the plain steps are 4 and 6 where 2 and 3 would do, so this family
  // holds one solution in 2. a is widened before it is negated, so the smallest int does not
  // overflow.
  family_in_words(out, {solution.x, b, solution.y, -std::int64_t{a}});
  out.text(texts::kWithStepsB);
  out.number(b);
  out.text(texts::kAndA);
  out.number(a);
  out.text(texts::kNotBOverD);
  out.number(b / solution.d);
  out.text(texts::kAndAOverD);
  out.number(a / solution.d);
  out.text(texts::kOnlyOneIn);
  out.number(solution.d);
  out.text(texts::kSolutionsWord);
}

}  // namespace

void explain(TextOutput& out, int a, int b, int c, Options options, const Verdict& verdict) {
  Sentences s(out);
  const bool general = options.geral || options.naturais;
  if (a == 0 && b == 0 && general) {
    TextOutput& line = s.next();
    if (c == 0) {
      line.text(texts::kEveryPairWhy);
    } else {
      line.text(texts::kNoPairWhy);
      line.number(c);
      line.text(texts::kIsNotZeroPlain);
    }
    return;
  }
  // Past this test and the one above, a and b are not both 0, so d is positive for the divisions
  // that follow.
  if (!general && b == 0) {
    s.next().text(texts::kWhyPositive);
    out.text(texts::kBZeroStops);
    return;
  }
  EuclidTable table;
  Solution solution = solve(a, b, c, table);
  const Divisions divisions{table};
  gcd_sentence(s, a, b, divisions, solution.d);
  if (!divides_sentence(s, c, solution.d)) {
    if (!general) {
      why_positive(s);
    }
    return;
  }
  if (!general && (a <= 0 || b <= 0)) {
    why_positive(s);
    return;
  }
  if (a != 0 && b != 0) {
    // The pair belongs to |a| and |b|; the sentence puts the signs of a and b back itself.
    const std::int64_t* answer = table.answer();
    bezout_sentence(s, a, b, divisions, solution.d, answer[EuclidTable::kS],
                    answer[EuclidTable::kT]);
  }
  particular_sentence(s, a, b, c, solution);
  every_solution_sentence(s, a, b, c, solution);
  if (general) {
    if (a != 0 && b != 0) {
      simplest_sentence(s, b, solution, solution.family);
    }
    check_sentence(s, a, b, c, solution.family);
    if (options.naturais) {
      naturals_sentence(s, solution.family);
    }
    return;
  }
  // The plain family: Euclid's pair, with b and a as its steps.
  check_sentence(s, a, b, c, {solution.x, b, solution.y, -std::int64_t{a}});
  // The verdict is used only here; the sentences before it rest on the equation solved again
  // above.
  if (verdict.kind == Verdict::Kind::kEveryDth) {
    every_dth_sentence(s, a, b, solution);
  }
  why_positive(s);
}

}  // namespace diofantina
