#include "dialogue/dialogue.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/escaped_byte.h"
#include "dialogue/general.h"
#include "dialogue/steps.h"
#include "dialogue/texts.h"
#include "euclid/euclid.h"

namespace diofantina {

namespace {

bool can_be_typed_again(ReadStatus r) {
  return r == ReadStatus::kInvalid || r == ReadStatus::kOutOfRange;
}

// After a read that failed: a typed value that cannot be read is said, and
// asked for again after `prompt`, until it can or the input ends.
ReadStatus read_again(NumberInput& in, TextOutput& out, ReadStatus r, std::string_view prompt,
                      int& value) {
  while (in.typed() && can_be_typed_again(r)) {
    out.text(r == ReadStatus::kInvalid ? texts::kTypedNotANumber : texts::kTypedOutOfRange);
    in.drop_line();
    out.text(prompt);
    r = in.read(value);
  }
  return r;
}

}  // namespace

// The prompts are written here, each its own constant, so that their sizes
// are known when compiled; asking again is the rare path. Against one call
// per value that took the prompt as an argument, 200000 equations execute
// 8 % fewer instructions (valgrind).
Reading menu(NumberInput& in, TextOutput& out, int& a, int& b, int& c) {
  out.text(texts::kHeadingAndPromptA);
  if (ReadStatus r = in.read(a);
      r != ReadStatus::kOk && (r = read_again(in, out, r, texts::kPromptA, a)) != ReadStatus::kOk) {
    return {r, 'a'};
  }
  out.text(texts::kPromptB);
  if (ReadStatus r = in.read(b);
      r != ReadStatus::kOk && (r = read_again(in, out, r, texts::kPromptB, b)) != ReadStatus::kOk) {
    return {r, 'b'};
  }
  out.text(texts::kPromptC);
  if (ReadStatus r = in.read(c);
      r != ReadStatus::kOk && (r = read_again(in, out, r, texts::kPromptC, c)) != ReadStatus::kOk) {
    return {r, 'c'};
  }
  return {};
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
  if (options.geral || options.naturais) {
    judge_general(out, a, b, c, options.passos, options.naturais);
  } else {
    judge_plain(out, a, b, c, options.passos);
  }
}

namespace {

// The end of a run at a read that failed.
RunEnd failed_read(const NumberInput& in, const Reading& reading, std::int64_t equation,
                   bool lost) {
  // Typed, the end of the input is how a person leaves, at any prompt; from
  // a file it may come only between equations.
  if (reading.status == ReadStatus::kEnd && in.typed()) {
    return {.status = lost ? 1 : 0, .failure = {}};
  }
  return {.status = 1,
          .failure = {.status = reading.status,
                      .equation = equation,
                      .coefficient = reading.coefficient,
                      .text = std::string(in.failed_text())}};
}

}  // namespace

RunEnd run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys, Options options,
                    JudgedEquations* judged) {
  int a = 0;
  int b = 0;
  int c = 0;
  bool lost = false;
  for (std::int64_t equation = 1;; ++equation) {
    // From a file, an equation begins only where more than blanks are left;
    // a person at a terminal gets the prompt before typing.
    if (!in.typed() && in.exhausted()) {
      int unused = 0;
      if (in.read(unused) == ReadStatus::kEnd) {
        return {.status = lost ? 1 : 0, .failure = {}};
      }
    }
    if (const Reading reading = menu(in, out, a, b, c); reading.status != ReadStatus::kOk) {
      return failed_read(in, reading, equation, lost);
    }
    // judge() tests two flags each time; choosing once before the loop saved
    // 0.2 % of the instructions, yet ran 9 % slower on 10^6 (bench/ab.sh).
    judge(out, a, b, c, options);
    if (judged != nullptr) {
      judged->judged(a, b, c);
    }
    out.text(texts::kContinue);
    if (out.failed()) {
      return {.status = 1, .failure = {}};
    }
    if (keys.has_console()) {
      if (!out.flush()) {
        return {.status = 1, .failure = {}};
      }
      const Key key = keys.read_key();
      if (key == Key::kEscape) {
        return {.status = 0, .failure = {}};
      }
      // With no console left, the input alone decides how long the run goes.
      lost = lost || key == Key::kLost;
    }
  }
}

namespace {

// A failed read's bytes as printable ASCII: others as \xHH, and a backslash
// doubled so that it cannot be taken for one of those.
void printable(TextOutput& out, std::string_view bytes) {
  for (const char ch : bytes.substr(0, NumberInput::kShownBytes)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\\') {
      out.text(texts::kEscapedBackslash);
    } else if (byte >= ' ' && byte <= '~') {
      out.text({&ch, 1});
    } else {
      out.text(escaped_byte(byte));
    }
  }
  if (bytes.size() > NumberInput::kShownBytes) {
    out.text(texts::kCutShort);
  }
}

}  // namespace

void report(TextOutput& out, const ReadFailure& failure) {
  out.text(texts::kErrorStart);
  out.text(texts::kEquation);
  out.number(failure.equation);
  out.text(texts::kValueOf);
  out.text({&failure.coefficient, 1});
  out.text(texts::kColon);
  switch (failure.status) {
    case ReadStatus::kInvalid:
    case ReadStatus::kOutOfRange:
      out.text(texts::kQuote);
      printable(out, failure.text);
      out.text(texts::kQuote);
      out.text(failure.status == ReadStatus::kInvalid ? texts::kIsNotANumber
                                                      : texts::kIsOutOfRange);
      break;
    case ReadStatus::kEnd:
      out.text(texts::kEndedInTheEquation);
      break;
    case ReadStatus::kError:
    case ReadStatus::kOk:
      out.text(texts::kCannotBeRead);
      break;
  }
  out.text(texts::kNewLine);
}

}  // namespace diofantina
