#include "answer/steps.h"

#include <cstdint>
#include <string_view>

#include "answer/wording.h"
#include "euclid/euclid.h"
#include "euclid/wide.h"
#include "io/texts.h"

namespace diofantina {

namespace {

using T = EuclidTable;

// Row k of the table: "k\tr\tq\tu\tv", q blank in rows 0 and 1.
struct Row {
  const std::int64_t* row;
  int k;
  void write(TextOutput& out) const {
    if (k < 2) {
      out.put(texts::kNewLine, k, texts::kTab, row[T::kR], texts::kTab, texts::kTab, row[T::kU],
              texts::kTab, row[T::kV]);
    } else {
      out.put(texts::kNewLine, k, texts::kTab, row[T::kR], texts::kTab, row[T::kQ], texts::kTab,
              row[T::kU], texts::kTab, row[T::kV]);
    }
  }
};

// The table of the extended algorithm for |a| and |b|, the remainders of its
// first two rows, one line per row, the row of the answer marked.
void table(TextOutput& out, const EuclidTable& table) {
  out.put(texts::kTableFor, table.mat[0][T::kR], texts::kTableForU, table.mat[1][T::kR],
          texts::kTableColumns);
  for (int k = 0; k < table.filled; ++k) {
    out.put(Row{table.mat[k], k});
    if (table.mat[k] == table.answer()) {
      out.text(texts::kAnswerMark);
    }
  }
}

// Where a negative coefficient turns the table's u or v into x or y.
void carried_signs(TextOutput& out, int a, int b, std::int64_t u, std::int64_t v) {
  if (a < 0) {
    out.put(texts::kXIsMinusU, -u);
  }
  if (b < 0) {
    out.put(texts::kYIsMinusV, -v);
  }
}

// From a Bezout pair x, y of a and b to the particular solution: a*x + b*y = d,
// k = c / d, X0 = k*x, Y0 = k*y.
void particular(TextOutput& out, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                std::int64_t x, std::int64_t y) {
  const std::int64_t k = c / d;
  out.put(texts::kNewLine, Products{a, x, b, y}, texts::kEquals, d);
  out.put(texts::kK, c, texts::kDividedBy, Operand{d}, texts::kEquals, k);
  out.put(texts::kX0, k, texts::kTimes, Operand{x}, texts::kEquals, k * x);
  out.put(texts::kY0, k, texts::kTimes, Operand{y}, texts::kEquals, k * y);
}

// The steps between solutions: b/d and a/d.
void coefficients_of_t(TextOutput& out, int a, int b, std::int64_t d) {
  out.put(texts::kBOverD, b, texts::kDividedBy, Operand{d}, texts::kEquals, b / d);
  out.put(texts::kAOverD, a, texts::kDividedBy, Operand{d}, texts::kEquals, a / d);
}

// From X0 = k*x and Y0 = k*y to the simplest form of the complete family,
// X0 the least X >= 0, for a and b not 0.
void simplest(TextOutput& out, int b, const Solution& solution) {
  const Family& f = solution.family;
  if (b < 0) {
    out.put(texts::kBackwards, f.xt, texts::kOfY, f.yt);
  }
  // X0 = x - q*m and Y0 = y - q*n, for the steps m and n of X and Y.
  const std::int64_t q = (solution.x - f.x0) / f.xt;
  if (q == 0) {
    out.put(texts::kX0, solution.x, texts::kAlreadyLeastX);
    return;
  }
  const std::int64_t times = q < 0 ? -q : q;
  out.put(texts::kX0, solution.x, q > 0 ? texts::kMinus : texts::kPlus, times, texts::kTimes,
          Operand{f.xt}, texts::kEquals, f.x0, texts::kLeastX);
  // -q*n is at most 2^62 in magnitude: |Y0 - y| = |a/d| * |q|.
  out.put(texts::kY0, solution.y, f.y0 < solution.y ? texts::kMinus : texts::kPlus, times,
          texts::kTimes, Operand{f.yt < 0 ? -f.yt : f.yt}, texts::kEquals, f.y0);
}

// The remainders of Euclid's divisions of |a| and |b| (b != 0), as taught
// in school, each 0 <= r < its divisor, and d = gcd(|a|, |b|), the last
// that is not 0; returns d. With a or b negative the line says that they
// are those of |a| and |b|.
std::int64_t remainders(TextOutput& out, int a, int b) {
  std::int64_t r0 = magnitude(a);  // 2^31 for INT_MIN: in 64 bits
  std::int64_t r1 = magnitude(b);
  if (a < 0 || b < 0) {
    out.put(texts::kRemaindersOf, a, texts::kComma, b, texts::kClose, texts::kEquals,
            texts::kMdcOpen, r0, texts::kComma, r1, texts::kRemaindersColon);
  } else {
    out.put(texts::kRemaindersOf, a, texts::kComma, b, texts::kRemaindersColon);
  }
  out.put(texts::kSpace, r0, texts::kComma, r1);
  while (r1 != 0) {
    const std::int64_t r = r0 % r1;
    out.put(texts::kComma, r);
    r0 = r1;
    r1 = r;
  }
  out.put(texts::kD, r0, texts::kLastNonZero);
  return r0;
}

// Whether d divides c, by the remainder r of c = q*d + r, 0 <= r < d.
void divides(TextOutput& out, std::int64_t c, std::int64_t d) {
  const std::int64_t r = ((c % d) + d) % d;
  if (r == 0) {
    out.put(texts::kRemainderOf, c, texts::kBy, d, texts::kColon, r, texts::kThenD, d,
            texts::kDividesC, c);
  } else {
    out.put(texts::kRemainderOf, c, texts::kBy, d, texts::kColon, r, texts::kThenD, d,
            texts::kDoesNotDivideC, c);
  }
}

// Which of a and b is not positive.
void not_positive(TextOutput& out, int a, int b) {
  if (a <= 0 && b <= 0) {
    out.put(texts::kAIs, a, texts::kAndBIs, b, texts::kAreNotPositive);
  } else {
    out.put(a <= 0 ? texts::kAIs : texts::kBIs, a <= 0 ? a : b, texts::kIsNotPositive);
  }
}

void plain_steps(TextOutput& out, const Judgement& j) {
  switch (j.verdict) {
    case Verdict::kNotPositive:
      if (j.b != 0) {
        divides(out, j.c, remainders(out, j.a, j.b));
      }
      not_positive(out, j.a, j.b);
      return;
    case Verdict::kNoSolution:
      divides(out, j.c, remainders(out, j.a, j.b));
      return;
    case Verdict::kFamily:
    case Verdict::kEveryDth: {
      const std::int64_t* answer = j.table.answer();
      table(out, j.table);
      particular(out, j.a, j.b, j.c, j.solution.d, answer[T::kU], answer[T::kV]);
      return;
    }
    case Verdict::kEveryPair:
    case Verdict::kNoPair:
      return;  // not in the plain form
  }
}

void general_steps(TextOutput& out, const Judgement& j) {
  const int a = j.a;
  const int b = j.b;
  switch (j.verdict) {
    case Verdict::kEveryPair:
      out.text(texts::kZeroIsC);
      return;
    case Verdict::kNoPair:
      out.put(texts::kZeroIsNotC, j.c, texts::kIsNotZero);
      return;
    case Verdict::kNoSolution:
      table(out, j.table);
      divides(out, j.c, j.solution.d);
      return;
    case Verdict::kFamily: {
      // The table's answer row holds the Bezout pair of |a| and |b|.
      const std::int64_t u = j.table.answer()[T::kU];
      const std::int64_t v = j.table.answer()[T::kV];
      table(out, j.table);
      carried_signs(out, a, b, u, v);
      particular(out, a, b, j.c, j.solution.d, a < 0 ? -u : u, b < 0 ? -v : v);
      if (a == 0 || b == 0) {
        out.text(a == 0 ? texts::kFreeX : texts::kFreeY);
      } else {
        coefficients_of_t(out, a, b, j.solution.d);
        simplest(out, b, j.solution);
      }
      return;
    }
    case Verdict::kNotPositive:
    case Verdict::kEveryDth:
      return;  // not in the general form
  }
}

}  // namespace

void write_steps(TextOutput& out, const Judgement& judgement) {
  if (judgement.form == Form::kPlain) {
    plain_steps(out, judgement);
  } else {
    general_steps(out, judgement);
  }
}

}  // namespace diofantina
