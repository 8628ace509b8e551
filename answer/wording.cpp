/*
 * Writes an equation term by term: a coefficient of 1 is left out, and so is a zero term unless
 * both are zero.
 */
#include "answer/wording.h"

namespace diofantina {

namespace {

// "3X", "X", "-X", "2147483648Y": k times the unknown, k != 0.
void term(TextOutput& out, std::int64_t k, std::string_view unknown) {
  if (k == -1) {
    out.text(texts::kSign);
  } else if (k != 1) {
    out.number(k);
  }
  out.text(unknown);
}

}  // namespace

void Equation::write(TextOutput& out) const {
  if (a == 0 && b == 0) {
    out.text(texts::kBothZero);
  } else if (b == 0) {
    term(out, a, texts::kUnknownX);
  } else if (a == 0) {
    term(out, b, texts::kUnknownY);
  } else {
    term(out, a, texts::kUnknownX);
    out.text(b < 0 ? texts::kMinus : texts::kPlus);
    // The operator already carries b's sign, so the term takes |b|: b = -2 gives "- 2Y".
    term(out, magnitude(b), texts::kUnknownY);
  }
  out.put(texts::kEquals, c);
}

}  // namespace diofantina
