// How an equation, its families, its pairs and its sums are written: one
// writer of each, for the terminal and for the page's figure alike. Each is
// a piece that TextOutput::put() takes among texts and numbers:
//   out.put(texts::kX0Is, x, texts::kEquals, Operand{q})
// Inline: the verdicts print a family as they make it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "euclid/family.h"
#include "euclid/solution.h"
#include "euclid/wide.h"
#include "io/io.h"
#include "io/texts.h"

namespace diofantina {

// "3X + 5Y = 30", "-X - 2Y = 7", "5Y = 10", "0X + 0Y = 5".
struct Equation {
  int a, b, c;
  void write(TextOutput& out) const;
};

// n after an operator or as a factor: in parentheses when negative, "(-3)".
struct Operand {
  std::int64_t n;
  void write(TextOutput& out) const {
    if (n < 0) {
      out.put(texts::kOpen, n, texts::kClose);
    } else {
      out.number(n);
    }
  }
};

// n in decimal, however wide.
struct WideNumber {
  Wide n;
  void write(TextOutput& out) const {
    if (const std::optional<std::int64_t> narrow = n.narrow()) {
      out.number(*narrow);
    } else {
      char digits[Wide::kMostChars];
      out.text({digits, static_cast<std::size_t>(n.decimal(digits) - digits)});
    }
  }
};

// "(x, y)", however wide.
struct Pair {
  Wide x, y;
  void write(TextOutput& out) const {
    out.put(texts::kOpen, WideNumber{x}, texts::kComma, WideNumber{y}, texts::kClose);
  }
};

// "mdc(4, 6) = 2"
struct GcdOf {
  std::int64_t a, b, d;
  void write(TextOutput& out) const {
    out.put(texts::kMdcOpen, a, texts::kComma, b, texts::kClose, texts::kEquals, d);
  }
};

// "a*x + b*y", the equation's own a and b first: "3*2 + 5*(-1)".
struct Products {
  std::int64_t a, x, b, y;
  void write(TextOutput& out) const {
    out.put(a, texts::kTimes, Operand{x}, texts::kPlus, Operand{b}, texts::kTimes, Operand{y});
  }
};

// "v0 + vt" or "v0 - |vt|".
struct Sum {
  std::int64_t v0, vt;
  void write(TextOutput& out) const {
    out.put(v0, vt < 0 ? texts::kMinus : texts::kPlus, magnitude(vt));
  }
};

// "x*p + y*q" or "x*p - |y|*q".
struct Combination {
  std::int64_t x, p, y, q;
  void write(TextOutput& out) const {
    out.put(x, texts::kTimes, p, y < 0 ? texts::kMinus : texts::kPlus, magnitude(y), texts::kTimes,
            q);
  }
};

// v0 + vt*t as a textbook writes it: "5t", "6 - 3t", "t", "-t", "1 + t";
// v0 alone when vt is 0.
struct InT {
  std::int64_t v0, vt;
  void write(TextOutput& out) const {
    if (vt == 0) {
      out.number(v0);
      return;
    }
    if (v0 != 0) {
      out.put(v0, vt < 0 ? texts::kMinus : texts::kPlus);
    } else if (vt < 0) {
      out.text(texts::kSign);
    }
    if (magnitude(vt) != 1) {
      out.number(magnitude(vt));
    }
    out.text(texts::kT);
  }
};

// The plain dialogue's family, X = X0 + bt, Y = Y0 - at, with X0 and Y0
// Euclid's pair times c/d and b and a as they are: "X = 14 + 5t\tY = -7 - 3t".
struct PlainFamily {
  int a, b;
  const Solution& solution;
  DIOFANTINA_INLINE void write(TextOutput& out) const {
    out.put(texts::kX, solution.x, texts::kPlus, b, texts::kTThenY, solution.y, texts::kMinus, a,
            texts::kT);
  }
};

// The complete family of --geral, in its simplest form: "X = 5t\tY = 6 - 3t";
// an unknown whose coefficient is 0 is t itself, "X = t\tY = 2", "X = 2\tY = t".
struct GeneralFamily {
  const Family& family;
  void write(TextOutput& out) const {
    out.put(texts::kX, InT{family.x0, family.xt}, texts::kThenY, InT{family.y0, family.yt});
  }
};

// A family in a sentence: "X = 5t, Y = 6 - 3t", "X = t, Y = 2".
struct FamilyInWords {
  Family family;
  void write(TextOutput& out) const {
    out.put(texts::kX, InT{family.x0, family.xt}, texts::kCommaY, InT{family.y0, family.yt});
  }
};

}  // namespace diofantina
