// Writes N equations with a fixed seed: random positive a and b, c of both
// signs, about three in four of them solvable.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  if (argc != 2) {
    (void)std::fprintf(stderr, "usage: make_equations COUNT > FILE\n");
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  std::mt19937_64 rng(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same file every run
  std::uniform_int_distribution<int> positive(1, 2147483647);
  std::uniform_int_distribution<int> any(-2147483647 - 1, 2147483647);
  std::uniform_int_distribution<int> factor(2, 1000);
  for (long i = 0; i < count; ++i) {
    int a = positive(rng);
    int b = positive(rng);
    if (i % 4 == 0) {  // a common factor, so that most c have no solution
      const int g = factor(rng);
      a = a / g * g;
      b = b / g * g;
      a = a > 0 ? a : g;
      b = b > 0 ? b : g;
    }
    std::printf("%d %d %d\n", a, b, any(rng));
  }
  return 0;
}
