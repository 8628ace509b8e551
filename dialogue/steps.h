// The steps behind a verdict, printed after it for whoever is learning how it
// was reached. Each is a line of its own that a reader can check by hand.
#pragma once

#include <cstdint>

#include "dialogue/io.h"
#include "euclid/euclid.h"
#include "euclid/solution.h"

namespace diofantina::steps {

// The table of the extended algorithm for a and b, one line per row (row, r,
// q, s, t; q blank in rows 0 and 1), the row of the answer marked.
void table(TextOutput& out, std::int64_t a, std::int64_t b, const EuclidTable& table);

// Where a negative coefficient turns the table's s or t into x or y.
void carried_signs(TextOutput& out, int a, int b, std::int64_t s, std::int64_t t);

// From a Bezout pair x, y of a and b to the particular solution: a*x + b*y = d,
// k = c / d, X0 = k*x, Y0 = k*y.
void particular(TextOutput& out, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                std::int64_t x, std::int64_t y);

// The steps between solutions: b/d and a/d.
void coefficients_of_t(TextOutput& out, int a, int b, std::int64_t d);

// From X0 = k*x and Y0 = k*y to the simplest form of the complete family,
// X0 the least X >= 0, for a and b not 0.
void simplest(TextOutput& out, int b, const Solution& solution);

// With one coefficient 0 the other unknown takes every value.
void free_unknown(TextOutput& out, int a);

// mdc's remainder sequence for a and b (b != 0), and d = gcd(|a|, |b|),
// the magnitude of its last non-zero term; returns d.
std::int64_t remainders(TextOutput& out, int a, int b);

// Whether d divides c, by the remainder.
void divides(TextOutput& out, std::int64_t c, std::int64_t d);

// Which of a and b is not positive.
void not_positive(TextOutput& out, int a, int b);

// Why a = b = 0 gives every pair or none.
void zero_equation(TextOutput& out, int c);

}  // namespace diofantina::steps
