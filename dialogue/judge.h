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

}  // namespace diofantina
