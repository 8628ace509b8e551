// Random coefficients for the property tests: an edge (0, 1, -1, 2, -2, 3,
// 6, the limits of int, two consecutive Fibonacci numbers) a quarter of the
// time, a small value in -30..30 a quarter, any 32-bit value otherwise.
#pragma once

#include <climits>
#include <cstdint>
#include <iterator>
#include <random>

namespace diofantina::testing {

inline int edge_weighted(std::mt19937_64& random) {
  static constexpr int kEdges[] = {0, 1,       -1,      2,           -2,         3,
                                   6, INT_MAX, INT_MIN, INT_MIN + 1, 1134903170, 1836311903};
  switch (random() % 4) {
    case 0:
      return kEdges[random() % std::size(kEdges)];
    case 1:
      return static_cast<int>(random() % 61) - 30;
    default:
      return static_cast<int>(static_cast<std::uint32_t>(random()));
  }
}

}  // namespace diofantina::testing
