#include "dialogue/dialogue.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer/judge.h"
#include "answer/verdict.h"
#include "io/escaped_byte.h"
#include "io/texts.h"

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
    if (r == ReadStatus::kInvalid) {
      out.text(texts::kTypedNotANumber);
    } else {
      out.text(texts::kTypedOutOfRange);
    }
    in.drop_line();
    out.text(prompt);
    r = in.read(value);
  }
  return r;
}

}  // namespace

// The prompts are written here, each its own constant, so that their sizes
// are known when compiled; asking again is the rare path (bench/ab.sh
// against one call per value that takes the prompt).
Reading read_equation(NumberInput& in, TextOutput& out, int& a, int& b, int& c) {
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

RunEnd run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys, OptionsSource& options,
                    VerdictObserver* observer) {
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
    const Options now = options.options();
    if (const Reading reading = read_equation(in, out, a, b, c);
        reading.status != ReadStatus::kOk) {
      return failed_read(in, reading, equation, lost);
    }
    const Judgement judgement(a, b, c, now, observer != nullptr);
    write_judgement(out, judgement, now);
    if (observer != nullptr) {
      tell_judged(*observer, judgement);
    }
    switch (key_step(out, keys)) {
      case KeyStep::kFailed:
        return {.status = 1, .failure = {}};
      case KeyStep::kEscape:
        return {.status = 0, .failure = {}};
      case KeyStep::kLost:
        // With no console left, the input alone decides how long the run goes.
        lost = true;
        break;
      case KeyStep::kOther:
        break;
    }
  }
}

void report(TextOutput& out, const ReadFailure& failure) {
  out.put(texts::kErrorStart, texts::kEquation, failure.equation, texts::kValueOf,
          std::string_view{&failure.coefficient, 1}, texts::kColon);
  switch (failure.status) {
    case ReadStatus::kInvalid:
    case ReadStatus::kOutOfRange:
      out.put(texts::kQuote, Printable{failure.text}, texts::kQuote,
              failure.status == ReadStatus::kInvalid ? texts::kIsNotANumber : texts::kIsOutOfRange);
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
