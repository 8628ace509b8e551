// Exercises to do by hand, drawn from a seed by a generator whose algorithm
// is fixed here, so that a seed gives the same exercises on every platform
// and on the page. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

// What an exercise asks for.
enum class ExerciseKind {
  kNoSolution,    // d does not divide c
  kCommonFactor,  // d > 1, and it divides c
  kNegative,      // a and b coprime, one of them negative or both
  kZero,          // a and b coprime and positive, c = 0
  kCoprime,       // a and b coprime and positive, c from 1
};

// Ten exercises, shuffled, with 1 <= |a|, |b| <= 99 and |c| <= 999: exactly
// two with no solution, one with d > 1 and a solution, one with a negative
// coefficient, one with c = 0, and five with a and b coprime and positive.
using Round = std::array<Exercise, 10>;
using RoundKinds = std::array<ExerciseKind, 10>;

// The rounds of a seed, one after another: the first is the practice's.
class Exercises {
 public:
  explicit Exercises(std::uint64_t seed) : random_(seed) {}
  // With each exercise's kind in `kinds` when it is given.
  Round next_round(RoundKinds* kinds = nullptr);

 private:
  Random random_;
};

// The most versions of a worksheet (--versoes K).
inline constexpr int kLargestVersionCount = 40;

// The exercises of versions 1 to `versions` of a worksheet of `count`:
// version 1's are the first `count` of the seed's rounds; each later
// version has, at each position, an exercise of the same kind as version
// 1's there, drawn from a generator of its own (seed and version alone
// decide it), and none that an earlier version has at that position. So
// the first `count` of a longer sheet, and the first versions of more,
// are the same.
std::vector<std::vector<Exercise>> draw_versions(std::uint64_t seed, int count, int versions);

}  // namespace diofantina
