// --naturais: how many solutions of a family have X >= 0 and Y >= 0, and
// how many X > 0 and Y > 0, with the values of t; the natural ones
// themselves when there are 1 to 10 of them.
#pragma once

#include <cstdint>

#include "dialogue/io.h"
#include "euclid/family.h"

namespace diofantina {

// The lines for the family's solutions, t as in the family.
void naturals(TextOutput& out, const Family& family);

// Whether the lines list the natural pairs of `natural`, the natural
// solutions' range of t: when there are 1 to 10 of them.
bool natural_pairs_listed(const TRange& natural);

// For a > 0 and b > 0 with d = gcd(a, b): which right-hand sides c have a
// natural solution at all (the largest with none is the Frobenius number of
// a/d and b/d, times d).
void natural_right_sides(TextOutput& out, int a, int b, std::int64_t d);

// The lines for 0.X + 0.Y = 0, whose solutions are every pair.
void naturals_of_every_pair(TextOutput& out);

}  // namespace diofantina
