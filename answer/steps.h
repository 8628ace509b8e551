// --passos: the steps behind a verdict, printed after it for whoever is
// learning how it was reached. Each is a line of its own that a reader can
// check by hand.
#pragma once

#include "answer/verdict.h"
#include "io/io.h"

namespace diofantina {

// The steps that led to `judgement`'s verdict: for the plain form, mdc's
// remainders and whether d divides c, or Euclid's table and the particular
// solution; for the general form the table, the signs carried over, the
// particular solution and the way to the simplest form. Out of line, as
// each writer of an option is (answer/explanation.h).
[[gnu::noinline]] void write_steps(TextOutput& out, const Judgement& judgement);

}  // namespace diofantina
