/*
 * Writes the arithmetic behind a solution as lines of text, from Euclid's divisions to the
 * simplest form of the family. The functions share no state and take their numbers from the
 * caller; remainders also returns the d it prints, which divides and the later steps need. Each
 * printed line begins with a newline and none ends with one, so the functions can be called one
 * after another, but the caller must close the last line.
 */
#include "dialogue/steps.h"

#include "dialogue/texts.h"
#include "dialogue/wording.h"

namespace diofantina::steps {

namespace {

// m*n, the first factor as it is.
void product(TextOutput& out, std::int64_t m, std::int64_t n) {
  out.number(m);
  out.text(texts::kTimes);
  write_operand(out, n);
}

// "label m*n = p", with p the product.
void multiplied(TextOutput& out, std::string_view label, std::int64_t m, std::int64_t n) {
  out.text(label);
  product(out, m, n);
  out.text(texts::kEquals);
  out.number(m * n);
}

// "label n / d = q", with q the quotient.
void quotient(TextOutput& out, std::string_view label, std::int64_t n, std::int64_t d) {
  out.text(label);
  out.number(n);
  out.text(texts::kDividedBy);
  write_operand(out, d);
  out.text(texts::kEquals);
  // Printed as an equality, so d must divide n and not be 0; otherwise the truncated quotient
  // would make the line false.
  out.number(n / d);
}

}  // namespace

void table(TextOutput& out, std::int64_t a, std::int64_t b, const EuclidTable& table) {
  using T = EuclidTable;
  out.text(texts::kTableFor);
  out.number(a);
  out.text(texts::kTableForU);
  out.number(b);
  out.text(texts::kTableColumns);
  for (int k = 0; k < table.filled; ++k) {
    const std::int64_t* row = table.mat[k];
    out.text(texts::kNewLine);
    out.number(k);
    out.text(texts::kTab);
    out.number(row[T::kR]);
    out.text(texts::kTab);
    // No division produced rows 0 and 1, so they have no quotient; the tab after it is still
    // written to keep the columns in line.
    if (k >= 2) {
      out.number(row[T::kQ]);
    }
    out.text(texts::kTab);
    out.number(row[T::kS]);
    out.text(texts::kTab);
    out.number(row[T::kT]);
    // Compares addresses, not values, so only the row that answer() points to inside this same
    // table is marked.
    if (row == table.answer()) {
      out.text(texts::kAnswerMark);
    }
  }
}

void carried_signs(TextOutput& out, int a, int b, std::int64_t s, std::int64_t t) {
  // With a < 0, a*(-s) equals |a|*s, so flipping s keeps the sum. From 4*(-1) + 6*1 = 2, a = -4
  // gets x = 1: -4*1 + 6*1 = 2.
  if (a < 0) {
    out.text(texts::kXIsMinusU);
    out.number(-s);
  }
  if (b < 0) {
    out.text(texts::kYIsMinusV);
    out.number(-t);
  }
}

void particular(TextOutput& out, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                std::int64_t x, std::int64_t y) {
  // Relies on d dividing c and on a*x + b*y = d. For 4, 6, 8 with d = 2 and the pair (-1, 1), k is
  // 4, X0 is -4 and Y0 is 4.
  const std::int64_t k = c / d;
  out.text(texts::kNewLine);
  write_products(out, a, x, b, y);
  out.text(texts::kEquals);
  out.number(d);
  quotient(out, texts::kK, c, d);
  multiplied(out, texts::kX0, k, x);
  multiplied(out, texts::kY0, k, y);
}

void coefficients_of_t(TextOutput& out, int a, int b, std::int64_t d) {
  quotient(out, texts::kBOverD, b, d);
  quotient(out, texts::kAOverD, a, d);
}

void simplest(TextOutput& out, int b, const Solution& solution) {
  const Family& f = solution.family;
  if (b < 0) {
    out.text(texts::kBackwards);
    out.number(f.xt);
    out.text(texts::kOfY);
    out.number(f.yt);
  }
  // X0 = x - q*m and Y0 = y - q*n, for the steps m and n of X and Y.
  const std::int64_t q = (solution.x - f.x0) / f.xt;
  out.text(texts::kX0);
  out.number(solution.x);
  // With q = 0 Y does not move either, so its line is left out.
  if (q == 0) {
    out.text(texts::kAlreadyLeastX);
    return;
  }
  out.text(q > 0 ? texts::kMinus : texts::kPlus);
  product(out, q < 0 ? -q : q, f.xt);
  out.text(texts::kEquals);
  out.number(f.x0);
  out.text(texts::kLeastX);
  // -q*n is at most 2^62 in magnitude: |Y0 - y| = |a/d| * |q|.
  const std::int64_t change = f.y0 - solution.y;
  out.text(texts::kY0);
  out.number(solution.y);
  // The sign comes from the change itself, since it depends on the signs of both q and the step of
  // Y; the factors are then written as magnitudes.
  out.text(change < 0 ? texts::kMinus : texts::kPlus);
  product(out, q < 0 ? -q : q, f.yt < 0 ? -f.yt : f.yt);
  out.text(texts::kEquals);
  out.number(f.y0);
}

void free_unknown(TextOutput& out, int a) {
  // Expects exactly one coefficient to be 0: when a is not, b is taken to be.
  out.text(a == 0 ? texts::kFreeX : texts::kFreeY);
}

std::int64_t remainders(TextOutput& out, int a, int b) {
  out.text(texts::kRemaindersOf);
  out.number(a);
  out.text(texts::kComma);
  out.number(b);
  out.text(texts::kRemaindersColon);
  std::string_view separator = texts::kSpace;
  // The callback holds `separator` by reference, so the space goes before the first term only and
  // later ones get a comma.
  const int last = mdc_terms(a, b, [&](int r) {
    out.text(separator);
    out.number(r);
    separator = texts::kComma;
  });
  // Widened before the sign change, because the magnitude of -2147483648 does not fit in an int.
  const std::int64_t d = last < 0 ? -std::int64_t{last} : last;
  out.text(texts::kD);
  out.number(d);
  if (last < 0) {
    out.text(texts::kMagnitudeOfLastNonZero);
    out.number(last);
  } else {
    out.text(texts::kLastNonZero);
  }
  return d;
}

void divides(TextOutput& out, std::int64_t c, std::int64_t d) {
  // d must not be 0. The remainder takes the sign of c, so -7 by 2 shows -1; only whether it is 0
  // decides.
  const std::int64_t r = c % d;
  out.text(texts::kRemainderOf);
  out.number(c);
  out.text(texts::kBy);
  out.number(d);
  out.text(texts::kColon);
  out.number(r);
  out.text(texts::kThenD);
  out.number(d);
  if (r == 0) {
    out.text(texts::kDividesC);
  } else {
    out.text(texts::kDoesNotDivideC);
  }
  out.number(c);
}

void not_positive(TextOutput& out, int a, int b) {
  // At least one of the two must be 0 or less, because a positive a makes b the one named. With a
  // = 3 and b = -2 only b is named; with a = 0 and b = -2 both are.
  out.text(a <= 0 ? texts::kAIs : texts::kBIs);
  out.number(a <= 0 ? a : b);
  if (a <= 0 && b <= 0) {
    out.text(texts::kAndBIs);
    out.number(b);
    out.text(texts::kAreNotPositive);
  } else {
    out.text(texts::kIsNotPositive);
  }
}

void zero_equation(TextOutput& out, int c) {
  if (c == 0) {
    out.text(texts::kZeroIsC);
  } else {
    out.text(texts::kZeroIsNotC);
    out.number(c);
    out.text(texts::kIsNotZero);
  }
}

}  // namespace diofantina::steps
