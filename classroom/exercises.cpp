/*
 * Turns a seed into rounds and worksheets of equations. A round draws ten exercises in a fixed
 * order of kinds, then shuffles them with the same generator. Later versions of a worksheet reuse
 * version 1's kinds position by position but draw their numbers from other generators. Since each
 * draw advances a generator's state, adding, removing or reordering draws changes what an existing
 * seed yields.
 */
#include "classroom/exercises.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

namespace diofantina {

std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31U);
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  // The largest multiple of span that 64 bits hold: draws above it would
  // favour the small values.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = next();
  // With span 10 the limit ends in 610, and the six values from there to UINT64_MAX are drawn
  // again.
  while (draw >= limit) {
    draw = next();
  }
  return low + static_cast<std::int64_t>(draw % span);
}

namespace {

using Kind = ExerciseKind;

constexpr int kLargest = 99;  // |a| and |b|
constexpr int kLargestC = 999;

int draw(Random& random, int low, int high) {
  return static_cast<int>(random.between(low, high));
}

// a and b from 2 to 99, coprime.
void coprime(Random& random, int& a, int& b) {
  do {
    a = draw(random, 2, kLargest);
    b = draw(random, 2, kLargest);
  } while (std::gcd(a, b) != 1);
}

Exercise exercise(Random& random, Kind kind) {
  int a = 0;
  int b = 0;
  int c = 0;
  switch (kind) {
    case Kind::kNoSolution:
    case Kind::kCommonFactor: {
      const int f = draw(random, 2, 9);
      // The quotient rounds down, so the product stays within 99: f = 7 draws 1 to 14, at most 98.
      a = f * draw(random, 1, kLargest / f);
      b = f * draw(random, 1, kLargest / f);
      // Can exceed f: f = 2 with draws 6 and 9 gives 12 and 18, so d = 6.
      const int d = std::gcd(a, b);
      if (kind == Kind::kCommonFactor) {
        c = d * draw(random, 1, kLargestC / d);
      } else {
        // d is at least f, so 2 or more, and some c is always left to find; c = 0 counts as
        // divisible and is redrawn.
        do {
          c = draw(random, -kLargestC, kLargestC);
        } while (c % d == 0);
      }
      break;
    }
    case Kind::kNegative:
      coprime(random, a, b);
      // One of them negative, or both.
      switch (draw(random, 0, 2)) {
        case 0:
          a = -a;
          break;
        case 1:
          b = -b;
          break;
        default:
          a = -a;
          b = -b;
          break;
      }
      c = draw(random, -kLargestC, kLargestC);
      break;
    case Kind::kZero:
      coprime(random, a, b);
      break;
    case Kind::kCoprime:
      coprime(random, a, b);
      c = draw(random, 1, kLargestC);
      break;
  }
  return {a, b, c};
}

}  // namespace

Round Exercises::next_round(RoundKinds* kinds) {
  constexpr Kind kMix[] = {
      Kind::kNoSolution, Kind::kNoSolution, Kind::kCommonFactor, Kind::kNegative, Kind::kZero,
      Kind::kCoprime,    Kind::kCoprime,    Kind::kCoprime,      Kind::kCoprime,  Kind::kCoprime};
  Round round{};
  RoundKinds mix{};
  for (std::size_t i = 0; i < round.size(); ++i) {
    round[i] = exercise(random_, kMix[i]);
    mix[i] = kMix[i];
  }
  // Shuffled (Fisher and Yates), so that the mix shows no pattern.
  for (std::size_t i = round.size() - 1; i > 0; --i) {
    // j may equal i: without that no exercise could stay in place, and the orders would not be
    // equally likely.
    const auto j = static_cast<std::size_t>(random_.between(0, static_cast<std::int64_t>(i)));
    std::swap(round[i], round[j]);
    std::swap(mix[i], mix[j]);
  }
  if (kinds != nullptr) {
    *kinds = mix;
  }
  return round;
}

// `versions` must be at least 1, since version 1 is filled without a check.
std::vector<std::vector<Exercise>> draw_versions(std::uint64_t seed, int count, int versions) {
  const auto n = static_cast<std::size_t>(count);
  std::vector<std::vector<Exercise>> drawn(static_cast<std::size_t>(versions));
  std::vector<Kind> kinds;
  kinds.reserve(n);
  drawn[0].reserve(n);
  Exercises rounds(seed);
  while (drawn[0].size() < n) {
    RoundKinds mix{};
    const Round round = rounds.next_round(&mix);
    // A count of 15 takes one whole round and the first five of the next.
    for (std::size_t i = 0; i < round.size() && drawn[0].size() < n; ++i) {
      drawn[0].push_back(round[i]);
      kinds.push_back(mix[i]);
    }
  }
  // Each later version draws from a generator of its own, seeded in turn
  // by one of another generator's numbers: none is another's, shifted.
  Random seeds(seed ^ 0x76657273616F0000U);  // "versao"
  for (std::size_t v = 1; v < drawn.size(); ++v) {
    Random random(seeds.next());
    drawn[v].reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      Exercise e{};
      // Ends because each kind has far more exercises than kLargestVersionCount; only the same
      // position is compared, so an exercise may recur elsewhere.
      do {
        e = exercise(random, kinds[i]);
      } while (std::any_of(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(v),
                           [&](const std::vector<Exercise>& earlier) { return earlier[i] == e; }));
      drawn[v].push_back(e);
    }
  }
  return drawn;
}

}  // namespace diofantina
