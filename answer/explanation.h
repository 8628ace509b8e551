// --explicar: the verdict in numbered sentences, as a teacher writes them on
// the board, with the equation's own numbers: why d is the gcd, whether it
// divides c and what that means, Bezout's identity found by going back
// through the divisions, the particular solution, why every solution is it
// plus a multiple of the step, the simplest form, a check, and with
// --naturais how the inequalities give the range of t. Every identity of
// numbers a sentence writes holds.
#pragma once

#include "answer/verdict.h"
#include "io/io.h"

namespace diofantina {

// The sentences for `judgement`; with `naturais`, the one on its natural
// solutions too. Out of line, as each writer of an option is: the plain
// cycle keeps the inliner's budget (doc/desenvolvimento.md).
[[gnu::noinline]] void explain(TextOutput& out, const Judgement& judgement, bool naturais);

}  // namespace diofantina
