// mdc and mdcab beside GMP's mpz_gcdext, on the same pairs: the worst case
// for Euclid (consecutive Fibonacci numbers), the same pair reversed, and a
// fixed set of random positive pairs.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "euclid/euclid.h"

namespace {

using Pair = std::pair<int, int>;

// Neighbouring Fibonacci numbers make every Euclid quotient after the first 1, except the last;
// the next one, 2971215073, would overflow a 32-bit int. With the smaller number first, the first
// division gives quotient 0 and merely swaps the pair, one step more than kReversed.
constexpr Pair kWorst{1134903170, 1836311903};
constexpr Pair kReversed{1836311903, 1134903170};

const std::vector<Pair>& random_pairs() {
  // Built once, on the first call, so the benchmarks share one set and later calls draw nothing.
  static const std::vector<Pair> pairs = [] {
    std::mt19937_64 rng(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same pairs every run
    std::uniform_int_distribution<int> positive(1, 2147483647);
    std::vector<Pair> v(1024);
    for (auto& p : v) {
      // Braces evaluate left to right, which fixes which draw becomes first.
      p = {positive(rng), positive(rng)};
    }
    return v;
  }();
  return pairs;
}

std::vector<Pair> pairs_for(int which) {
  switch (which) {
    case 0:
      return {kWorst};
    case 1:
      return {kReversed};
    default:
      return random_pairs();
  }
}

void name_case(benchmark::State& state) {
  static constexpr std::array<const char*, 3> kNames = {"worst", "reversed", "random"};
  // The index must stay within 0 to 2 and in the order of the cases in pairs_for.
  state.SetLabel(kNames[static_cast<std::size_t>(state.range(0))]);
}

void BM_mdc(benchmark::State& state) {
  const std::vector<Pair> pairs = pairs_for(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    // Cycles through the pairs; with a single pair the index is always 0. The modulo is part of
    // the measured time.
    const Pair& p = pairs[i++ % pairs.size()];
    benchmark::DoNotOptimize(diofantina::mdc(p.first, p.second));
  }
  name_case(state);
}

void BM_mdcab(benchmark::State& state) {
  const std::vector<Pair> pairs = pairs_for(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const Pair& p = pairs[i++ % pairs.size()];
    // Fresh copies each iteration, since mdcab works on these variables and the stored pair must
    // stay unchanged.
    std::int64_t a = p.first;
    std::int64_t b = p.second;
    diofantina::EuclidTable table;
    diofantina::mdcab(a, b, table);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
  name_case(state);
}

void BM_mpz_gcdext(benchmark::State& state) {
  const std::vector<Pair> pairs = pairs_for(static_cast<int>(state.range(0)));
  // Converted before the loop, so that building the GMP integers is not timed.
  std::vector<std::array<mpz_t, 2>> inputs(pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    mpz_init_set_ui(inputs[k][0], static_cast<unsigned long>(pairs[k].first));
    mpz_init_set_ui(inputs[k][1], static_cast<unsigned long>(pairs[k].second));
  }
  mpz_t g;
  mpz_t s;
  mpz_t t;
  // Initialised once and reused, so iterations do not pay for setup; the null ends the variadic
  // list.
  mpz_inits(g, s, t, nullptr);
  std::size_t i = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    auto& in = inputs[i++ % inputs.size()];
    mpz_gcdext(g, s, t, in[0], in[1]);
    benchmark::DoNotOptimize(g);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(t);
  }
  mpz_clears(g, s, t, nullptr);
  for (auto& in : inputs) {
    mpz_clear(in[0]);
    mpz_clear(in[1]);
  }
  name_case(state);
}

// Both bounds are included, giving cases 0, 1 and 2.
BENCHMARK(BM_mdc)->DenseRange(0, 2);
BENCHMARK(BM_mdcab)->DenseRange(0, 2);
BENCHMARK(BM_mpz_gcdext)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
