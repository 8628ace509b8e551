// An answer typed at a question of --treino, read as students and books
// write it: a pair ("32 8", "32, 8", "(32; 8)", "x = 32, y = 8"), N for
// none, or a whole family ("X = 20 + 9t, Y = -15 - 7t"). Its numbers are
// decimal: "010" is 10, and "0x10" is no number. Pure: no I/O.
#pragma once

#include <cstdint>
#include <string_view>

#include "euclid/family.h"

namespace diofantina {

struct TypedAnswer {
  enum class Kind {
    kPair,          // (family.x0, family.y0)
    kFamily,        // X = x0 + xt*p, Y = y0 + yt*p, for every integer p
    kNone,          // N: no solution
    kNotAnAnswer,   // none of these forms
    kOutOfRange,    // one of them, with a number beyond 64 bits
    kDecimalComma,  // "32,8", which reads as 32.8 in Brazil
  };
  Kind kind = Kind::kNotAnAnswer;
  Family family{};
  char parameter = 0;  // kFamily's p: 't', 'k', 'n' or 'm'
  // kDecimalComma: its sign and its two numbers' digits, "32" and "8".
  bool negative = false;
  std::string_view whole{};
  std::string_view fraction{};
};

// Reads one line. Blanks may go around every sign and word; U+2212 and
// U+2013, which a key pasted from a PDF has, are minus signs.
TypedAnswer read_answer(std::string_view line);

}  // namespace diofantina
