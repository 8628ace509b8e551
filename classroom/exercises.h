// Exercises to do by hand, drawn from a seed by a generator whose algorithm
// is fixed here, so that a seed gives the same exercises on every platform
// and on the page. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>

#include "dialogue/command_line.h"

namespace diofantina {

// SplitMix64 (Steele, Lea and Flood), and integers drawn from it without
// bias, by rejection.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [low, high], low <= high.
  std::int64_t between(std::int64_t low, std::int64_t high);

 private:
  std::uint64_t state_;
};

// A seed the program draws itself is 1 to kLargestDrawnSeed, short enough
// to read aloud and type; --semente takes any 64-bit one.
inline constexpr std::uint64_t kLargestDrawnSeed = 99999;
constexpr std::uint64_t drawn_seed(std::uint64_t entropy) {
  return entropy % kLargestDrawnSeed + 1;
}

// a.X + b.Y = c, as the command line gives one.
using Exercise = GivenEquation;

// Ten exercises, shuffled, with 1 <= |a|, |b| <= 99 and |c| <= 999: exactly
// two with no solution, one with d > 1 and a solution, one with a negative
// coefficient, one with c = 0, and five with a and b coprime and positive.
using Round = std::array<Exercise, 10>;

// The rounds of a seed, one after another: the first is the practice's.
class Exercises {
 public:
  explicit Exercises(std::uint64_t seed) : random_(seed) {}
  Round next_round();

 private:
  Random random_;
};

}  // namespace diofantina
