// --naturais: how many solutions of a family have X >= 0 and Y >= 0, and
// how many X > 0 and Y > 0, with the values of t; the natural ones
// themselves when there are 1 to 10 of them; and which c have a natural
// solution at all.
#pragma once

#include "answer/verdict.h"
#include "euclid/family.h"
#include "io/io.h"

namespace diofantina {

// The lines for the solutions of `judgement`, known its natural range, t as
// in the simplest family; every pair is natural for 0.X + 0.Y = 0. Out of
// line, as each writer of an option is (answer/explanation.h).
[[gnu::noinline]] void write_naturals(TextOutput& out, const Judgement& judgement);

// Whether the lines list the natural pairs of `natural`, the natural
// solutions' range of t: when there are 1 to 10 of them.
bool natural_pairs_listed(const TRange& natural);

// For a > 0 and b > 0 with d = gcd(a, b): which right-hand sides c have a
// natural solution at all (the largest with none is the Frobenius number of
// a/d and b/d, times d).
[[gnu::noinline]] void write_natural_right_sides(TextOutput& out, const Judgement& judgement);

}  // namespace diofantina
