#include "dialogue/dialogue.h"

#include <cstdint>

#include "dialogue/general.h"
#include "dialogue/steps.h"
#include "dialogue/texts.h"
#include "euclid/euclid.h"

namespace diofantina {

ReadStatus menu(NumberInput& in, TextOutput& out, int& a, int& b, int& c) {
  out.text(texts::kHeadingAndPromptA);
  const ReadStatus first = in.read(a);
  out.text(texts::kPromptB);
  const ReadStatus second = in.read(b);
  out.text(texts::kPromptC);
  const ReadStatus third = in.read(c);
  if (first != ReadStatus::kOk) {
    return first;
  }
  // Once a has been read, a missing b or c makes the equation incomplete.
  return second == ReadStatus::kOk && third == ReadStatus::kOk ? ReadStatus::kOk
                                                               : ReadStatus::kInvalid;
}

namespace {

// The verdicts of the plain dialogue (a family only for positive a and b),
// with or without their steps.
void judge_plain(TextOutput& out, int a, int b, int c, bool passos) {
  if (b == 0) {
    out.text(texts::kNotPositive);
    if (passos) {
      steps::not_positive(out, a, b);
    }
    return;
  }
  if (a <= 0 || b <= 0) {
    // No family for these; only whether d divides c decides which verdict.
    const bool divisible = rem(c, mdc(a, b)) == 0;
    out.text(divisible ? texts::kNotPositive : texts::kNoSolution);
    if (passos) {
      steps::divides(out, c, steps::remainders(out, a, b));
      if (divisible) {
        steps::not_positive(out, a, b);
      }
    }
    return;
  }
  // For positive a and b, one pass of the extended algorithm gives both d,
  // the last non-zero remainder (what mdc gives for them), and the pair.
  EuclidTable table;
  int x = a;
  int y = b;
  mdcab(x, y, table);
  const int d = table.answer()[EuclidTable::kR];
  if (c % d != 0) {
    out.text(texts::kNoSolution);
    if (passos) {
      steps::divides(out, c, steps::remainders(out, a, b));
    }
    return;
  }
  // The products are taken in 64 bits so that the printed pair really solves
  // the equation for every 32-bit a, b and c.
  const std::int64_t k = c / d;
  out.text(texts::kSolutionX);
  out.number(k * x);
  out.text(texts::kPlus);
  out.number(b);
  out.text(texts::kTThenY);
  out.number(k * y);
  out.text(texts::kMinus);
  out.number(a);
  out.text(texts::kT);
  if (passos) {
    steps::table(out, a, b, table);
    steps::particular(out, a, b, c, d, x, y);
  }
}

}  // namespace

void judge(TextOutput& out, int a, int b, int c, Options options) {
  if (options.geral) {
    judge_general(out, a, b, c, options.passos);
  } else {
    judge_plain(out, a, b, c, options.passos);
  }
}

int run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys, Options options) {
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
    judge(out, a, b, c, options);
    out.text(texts::kContinue);
    if (out.failed()) {
      return 1;
    }
    if (keys.has_console()) {
      if (!out.flush()) {
        return 1;
      }
      const Key key = keys.read_key();
      if (key == Key::kEscape) {
        return 0;
      }
      if (key == Key::kOther) {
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
