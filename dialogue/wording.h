// How an equation and its families are written: one writer of each, for the
// terminal and for the page's figure alike. Inline: the verdicts print a
// family as they make it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "dialogue/io.h"
#include "dialogue/texts.h"
#include "euclid/family.h"
#include "euclid/solution.h"
#include "euclid/wide.h"

namespace diofantina {

// "3X + 5Y = 30", "-X - 2Y = 7", "5Y = 10", "0X + 0Y = 5".
void write_equation(TextOutput& out, int a, int b, int c);

// n after an operator or as a factor: in parentheses when negative, "(-3)".
inline void write_operand(TextOutput& out, std::int64_t n) {
  if (n < 0) {
    out.text(texts::kOpen);
    out.number(n);
    out.text(texts::kClose);
  } else {
    out.number(n);
  }
}

// n in decimal, however wide.
inline void write_wide(TextOutput& out, Wide n) {
  if (const std::optional<std::int64_t> narrow = n.narrow()) {
    out.number(*narrow);
  } else {
    char digits[Wide::kMostChars];
    out.text({digits, static_cast<std::size_t>(n.decimal(digits) - digits)});
  }
}

// "a*x + b*y", the equation's own a and b first: "3*2 + 5*(-1)".
inline void write_products(TextOutput& out, std::int64_t a, std::int64_t x, std::int64_t b,
                           std::int64_t y) {
  out.number(a);
  out.text(texts::kTimes);
  write_operand(out, x);
  out.text(texts::kPlus);
  write_operand(out, b);
  out.text(texts::kTimes);
  write_operand(out, y);
}

// The plain dialogue's family, X = X0 + bt, Y = Y0 - at, with X0 and Y0
// Euclid's pair times c/d and b and a as they are: "X = 14 + 5t\tY = -7 - 3t".
inline void write_plain_family(TextOutput& out, int a, int b, const Solution& solution) {
  out.text(texts::kX);
  out.number(solution.x);
  out.text(texts::kPlus);
  out.number(b);
  out.text(texts::kTThenY);
  out.number(solution.y);
  out.text(texts::kMinus);
  out.number(a);
  out.text(texts::kT);
}

// v0 + vt*t as a textbook writes it, vt != 0: "5t", "6 - 3t", "t", "-t",
// "1 + t".
inline void write_in_t(TextOutput& out, std::int64_t v0, std::int64_t vt) {
  const std::int64_t magnitude = vt < 0 ? -vt : vt;
  if (v0 != 0) {
    out.number(v0);
    out.text(vt < 0 ? texts::kMinus : texts::kPlus);
  } else if (vt < 0) {
    out.text(texts::kSign);
  }
  if (magnitude != 1) {
    out.number(magnitude);
  }
  out.text(texts::kT);
}

// The complete family of --geral, in its simplest form: "X = 5t\tY = 6 - 3t";
// an unknown whose coefficient is 0 is t itself, "X = t\tY = 2", "X = 2\tY = t".
inline void write_general_family(TextOutput& out, int a, int b, const Family& family) {
  out.text(texts::kX);
  if (a == 0) {
    out.text(texts::kTThenY);
    out.number(family.y0);
  } else if (b == 0) {
    out.number(family.x0);
    out.text(texts::kThenFreeY);
  } else {
    write_in_t(out, family.x0, family.xt);
    out.text(texts::kThenY);
    write_in_t(out, family.y0, family.yt);
  }
}

}  // namespace diofantina
