// The complete solution set of a.X + b.Y = c, for every a and b.
#pragma once

#include "dialogue/io.h"
#include "dialogue/verdict.h"

namespace diofantina {

// With d = gcd(|a|, |b|) dividing c, every solution is X = X0 + (b/d)t,
// Y = Y0 - (a/d)t for one integer t; one unknown is free when its
// coefficient is 0, and a = b = 0 has every pair or none. With `passos`, the
// steps follow the verdict; with `naturais`, then, the natural solutions.
Verdict judge_general(TextOutput& out, int a, int b, int c, bool passos, bool naturais);

}  // namespace diofantina
