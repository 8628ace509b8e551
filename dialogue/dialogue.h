// The equation dialogue: one cycle per equation a.X + b.Y = c, until Escape.
#pragma once

#include <cstdint>
#include <string>

#include "answer/verdict.h"  // what an observer is told
#include "io/io.h"
#include "io/texts.h"

namespace diofantina {

// How reading an equation went: kOk, or the read that failed, at a, b or c.
struct Reading {
  ReadStatus status = ReadStatus::kOk;
  char coefficient = 0;
};

// Prints the heading and the three prompts, reading a, b and c in turn, and
// stops at the first read that fails. A typed value that is not a number is
// said, and its prompt asked again; the values read before it stand.
Reading read_equation(NumberInput& in, TextOutput& out, int& a, int& b, int& c);

// The read that ended a run.
struct ReadFailure {
  ReadStatus status = ReadStatus::kOk;  // kOk: none did
  std::int64_t equation = 0;            // counted from 1
  char coefficient = 0;                 // 'a', 'b' or 'c'
  std::string text;                     // its bytes, as NumberInput::failed_text()
};

struct RunEnd {
  int status = 0;  // the process exit status
  ReadFailure failure;
};

// Runs cycles until Escape, or until the input ends. An equation is judged
// only when all three of its values were read. The status is 0 after Escape
// or the input read to its end (typed, at any prompt; otherwise between
// equations), and 1 after a value that could not be read (not typed), an
// equation cut short (not typed), input that could not be read, output that
// could not be written, or a console that went away. The options are taken
// at the start of each equation; `observer`, if given, is told of each
// equation judged. Out of line: inlined into main's caller, which the
// compiler takes for code run once, its cycle's texts would be copied byte
// by byte (rep movsb; doc/desenvolvimento.md).
[[gnu::noinline]] RunEnd run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys,
                                      OptionsSource& options, VerdictObserver* observer = nullptr);

// The options given once for the whole run.
class FixedOptions final : public OptionsSource {
 public:
  explicit FixedOptions(Options options) : options_(options) {}
  Options options() override { return options_; }

 private:
  Options options_;
};

inline RunEnd run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys, Options options = {},
                           VerdictObserver* observer = nullptr) {
  FixedOptions fixed(options);
  return run_dialogue(in, out, keys, fixed, observer);
}

// How the key step went: "Tecle ESC para sair ou outra tecla para
// continuar", then a key when there is a console to read it from.
enum class KeyStep {
  kOther,   // another key, or no console: the next one
  kEscape,  // Escape: the run ends
  kLost,    // the console went away while waiting
  kFailed,  // the output could not be written
};
DIOFANTINA_INLINE inline KeyStep key_step(TextOutput& out, KeySource& keys) {
  out.text(texts::kContinue);
  if (out.failed()) {
    return KeyStep::kFailed;
  }
  if (!keys.has_console()) {
    return KeyStep::kOther;
  }
  if (!out.flush()) {
    return KeyStep::kFailed;
  }
  switch (keys.read_key()) {
    case Key::kEscape:
      return KeyStep::kEscape;
    case Key::kLost:
      return KeyStep::kLost;
    case Key::kOther:
      break;
  }
  return KeyStep::kOther;
}

// The failure's line for standard error, with its bytes as printable ASCII:
// "diofantina: equacao 2, valor de b: 'x7' nao e um numero inteiro".
void report(TextOutput& out, const ReadFailure& failure);

}  // namespace diofantina
