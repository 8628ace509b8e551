// --explicar: the verdict in numbered sentences, as a teacher writes them on
// the board, with the equation's own numbers: why d is the gcd, whether it
// divides c and what that means, Bezout's identity found by going back
// through the divisions, the particular solution, why every solution is it
// plus a multiple of the step, the simplest form, a check, and with
// --naturais how the inequalities give the range of t. Every identity of
// numbers a sentence writes holds.
#pragma once

#include "dialogue/io.h"
#include "dialogue/verdict.h"

namespace diofantina {

// The sentences for a.X + b.Y = c, judged with `options` into `verdict`.
void explain(TextOutput& out, int a, int b, int c, Options options, const Verdict& verdict);

}  // namespace diofantina
