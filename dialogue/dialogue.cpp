#include "dialogue/dialogue.h"

#include <cstdint>

#include "euclid/euclid.h"

namespace diofantina {

namespace {

// The heading and the first prompt always go out together.
constexpr std::string_view kHeadingAndPromptA = "\n\ta.X + b.Y = c\t\nDIGITE O VALOR DE a\t";
constexpr std::string_view kPromptB = "\nDIGITE O VALOR DE b\t";
constexpr std::string_view kPromptC = "\nDIGITE O VALOR DE c\t";
constexpr std::string_view kNotPositive = "\nEntre com numeros positivos";
constexpr std::string_view kNoSolution = "\nNao possui solucao DIOFANTINA ";
constexpr std::string_view kContinue = "\nTecle ESC para sair ou outra tecla para continuar";

}  // namespace

ReadStatus menu(NumberInput& in, TextOutput& out, int& a, int& b, int& c) {
  out.text(kHeadingAndPromptA);
  const ReadStatus first = in.read(a);
  out.text(kPromptB);
  const ReadStatus second = in.read(b);
  out.text(kPromptC);
  const ReadStatus third = in.read(c);
  if (first != ReadStatus::kOk) {
    return first;
  }
  // Once a has been read, a missing b or c makes the equation incomplete.
  return second == ReadStatus::kOk && third == ReadStatus::kOk ? ReadStatus::kOk
                                                               : ReadStatus::kInvalid;
}

void judge(TextOutput& out, int a, int b, int c) {
  if (b == 0) {
    out.text(kNotPositive);
    return;
  }
  const int d = mdc(a, b);
  if (rem(c, d) != 0) {
    out.text(kNoSolution);
    return;
  }
  if (a <= 0 || b <= 0) {
    out.text(kNotPositive);
    return;
  }
  int x = a;
  int y = b;
  mdcab(x, y);
  // Here d > 0 and divides c. The products are taken in 64 bits so that the
  // printed pair really solves the equation for every 32-bit a, b and c.
  const std::int64_t k = c / d;
  out.text("Solucao:\nX = ");
  out.number(k * x);
  out.text(" + ");
  out.number(b);
  out.text("t\tY = ");
  out.number(k * y);
  out.text(" - ");
  out.number(a);
  out.text("t");
}

int run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys) {
  int a = 0;
  int b = 0;
  int c = 0;
  ReadStatus input = ReadStatus::kOk;  // the first failure of the run, if any
  bool lost = false;
  for (;;) {
    const ReadStatus equation = menu(in, out, a, b, c);
    if (input == ReadStatus::kOk) {
      input = equation;
    }
    judge(out, a, b, c);
    out.text(kContinue);
    if (out.failed()) {
      return 1;
    }
    if (keys.has_console()) {
      if (!out.flush()) {
        return 1;
      }
      const Key key = keys.read_key();
      if (key.kind == Key::Kind::kCode) {
        if (key.code == kEscape) {
          return 0;
        }
        continue;
      }
      lost = true;
    }
    // No console to ask: go on while the input holds another equation.
    if (input != ReadStatus::kOk) {
      return input == ReadStatus::kEnd && !lost ? 0 : 1;
    }
    if (in.exhausted()) {
      int unused = 0;
      return in.read(unused) == ReadStatus::kEnd && !lost ? 0 : 1;
    }
  }
}

}  // namespace diofantina
