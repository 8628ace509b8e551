// The verdict on one equation, printed: the plain dialogue's, or with
// --geral or --naturais the complete solution's; with --passos the steps
// that led to it follow.
#pragma once

#include "dialogue/io.h"
#include "dialogue/verdict.h"

namespace diofantina {

// Prints the verdict on a.X + b.Y = c, or its family of solutions, and says
// which it printed.
Verdict judge(TextOutput& out, int a, int b, int c, Options options = {});

// The answer to a.X + b.Y = c given on the command line: the equation
// written out on a line ("3X + 5Y = 7"), then the lines judge() prints,
// each ending in a line break and none empty before them.
void write_answer(TextOutput& out, int a, int b, int c, Options options);

// Tells `observer` of a.X + b.Y = c, judged with `options` into `verdict`:
// with the equation and its families in words, and the simplest family.
void tell_judged(VerdictObserver& observer, int a, int b, int c, Options options, Verdict verdict);

}  // namespace diofantina
