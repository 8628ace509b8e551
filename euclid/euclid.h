// Euclid's algorithms on 32-bit integers. Pure arithmetic: no I/O, no state.
#pragma once

namespace diofantina {

// Remainder with the sign of the dividend, as the % operator gives it, except
// that any remainder by -1 is 0 (the one case where % itself would overflow).
constexpr int rem(int a, int b) {
  return b == -1 ? 0 : a % b;
}

// Last non-zero term of the remainder sequence a, b, a rem b, ...; its
// magnitude is gcd(|a|, |b|) and its sign may be negative. Requires b != 0.
int mdc(int a, int b);

// Requires a > 0 and b > 0. Replaces a and b by a Bezout pair s, t with
// a*s + b*t == gcd(a, b), read off the table of the extended algorithm.
void mdcab(int& a, int& b);

}  // namespace diofantina
