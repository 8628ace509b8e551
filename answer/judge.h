// The verdict on one equation, printed from its judgement: the plain
// dialogue's, or with --geral or --naturais the complete solution's; with
// --passos the steps that led to it follow, with --naturais the natural
// solutions, with --explicar the sentences that say why.
#pragma once

#include "answer/explanation.h"
#include "answer/naturals.h"
#include "answer/steps.h"
#include "answer/verdict.h"
#include "answer/wording.h"
#include "io/io.h"
#include "io/texts.h"

namespace diofantina {

// Where the verdict's first line begins.
enum class Start {
  kAfterPrompt,  // the dialogue's, after the prompt of c
  kOwnLine,      // on a line of its own, after the equation written out
  kKey,          // a worksheet's key: the family without "Solucao:"
};

// The family printed: "X = 14 + 5t\tY = -7 - 3t"; nothing if none was.
DIOFANTINA_INLINE inline void write_printed_family(TextOutput& out, const Judgement& judgement) {
  if (judgement.verdict != Verdict::kFamily && judgement.verdict != Verdict::kEveryDth) {
    return;
  }
  if (judgement.form == Form::kPlain) {
    out.put(PlainFamily{judgement.a, judgement.b, judgement.solution});
  } else {
    out.put(GeneralFamily{judgement.solution.family});
  }
}

// The verdict's own line.
DIOFANTINA_INLINE inline void write_verdict(TextOutput& out, const Judgement& j, Start start) {
  // Each verdict's text begins a line of its own.
  const std::string_view line = start == Start::kAfterPrompt ? texts::kNewLine : std::string_view{};
  switch (j.verdict) {
    case Verdict::kNotPositive:
      out.put(line, texts::kNotPositive);
      return;
    case Verdict::kNoSolution:
      out.put(line, texts::kNoSolution);
      return;
    case Verdict::kEveryPair:
      out.put(line, texts::kEveryPair);
      return;
    case Verdict::kNoPair:
      out.put(line, texts::kNoPair);
      return;
    case Verdict::kFamily:
    case Verdict::kEveryDth:
      if (start != Start::kKey) {
        out.text(texts::kSolution);
      }
      write_printed_family(out, j);
      return;
  }
}

// The lines of `judgement` that `options` ask for. Inline: the plain
// dialogue's verdict is one line, written where it is judged.
DIOFANTINA_INLINE inline void write_judgement(TextOutput& out, const Judgement& judgement,
                                              Options options, Start start = Start::kAfterPrompt) {
  write_verdict(out, judgement, start);
  if (options.passos) {
    write_steps(out, judgement);
  }
  if (options.naturais) {
    write_naturals(out, judgement);
  }
  if (options.explicar) {
    explain(out, judgement, options.naturais);
  }
  // The last line before the key step.
  if (options.naturais && judgement.a > 0 && judgement.b > 0) {
    write_natural_right_sides(out, judgement);
  }
}

// a.X + b.Y = c judged and its verdict printed, as the dialogue does.
Judgement judge(TextOutput& out, int a, int b, int c, Options options = {});

// The answer to a.X + b.Y = c given on the command line: the equation
// written out on a line ("3X + 5Y = 7"), then the lines judge() prints,
// each ending in a line break.
void write_answer(TextOutput& out, int a, int b, int c, Options options);

// Tells `observer` of `judgement`, with the equation and its families in
// words.
void tell_judged(VerdictObserver& observer, const Judgement& judgement);

}  // namespace diofantina
