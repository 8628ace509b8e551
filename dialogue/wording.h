// How an equation and its families are written: one writer of each, for the
// terminal and for the page's figure alike. Inline: the verdicts print a
// family as they make it.
#pragma once

#include <cstdint>

#include "dialogue/io.h"
#include "dialogue/texts.h"
#include "euclid/family.h"

namespace diofantina {

// "3X + 5Y = 30", "-X - 2Y = 7", "5Y = 10", "0X + 0Y = 5".
void write_equation(TextOutput& out, int a, int b, int c);

// The plain dialogue's family, X = X0 + bt, Y = Y0 - at, with b and a as
// they are: "X = 14 + 5t\tY = -7 - 3t".
inline void write_plain_family(TextOutput& out, int a, int b, const Family& family) {
  out.text(texts::kX);
  out.number(family.x0);
  out.text(texts::kPlus);
  out.number(b);
  out.text(texts::kTThenY);
  out.number(family.y0);
  out.text(texts::kMinus);
  out.number(a);
  out.text(texts::kT);
}

// " + nt" or " - nt", as a reader writes it.
inline void write_term_in_t(TextOutput& out, std::int64_t n) {
  out.text(n < 0 ? texts::kMinus : texts::kPlus);
  out.number(n < 0 ? -n : n);
  out.text(texts::kT);
}

// The complete family of --geral: "X = 60 + 5t\tY = -30 - 3t"; an unknown
// whose coefficient is 0 is t itself, "X = t\tY = 2", "X = 2\tY = t".
inline void write_general_family(TextOutput& out, int a, int b, const Family& family) {
  out.text(texts::kX);
  if (a == 0) {
    out.text(texts::kTThenY);
    out.number(family.y0);
  } else if (b == 0) {
    out.number(family.x0);
    out.text(texts::kThenFreeY);
  } else {
    out.number(family.x0);
    write_term_in_t(out, family.xt);
    out.text(texts::kThenY);
    out.number(family.y0);
    write_term_in_t(out, family.yt);
  }
}

}  // namespace diofantina
