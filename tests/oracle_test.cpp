// Many equations, weighted toward the edges of the int range, through the
// whole dialogue; every verdict and every printed family is checked in exact
// arithmetic with GMP. DIOFANTINA_ORACLE_EQUATIONS sets how many.
#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "euclid/euclid.h"
#include "in_memory.h"
#include "transcript.h"

namespace diofantina::testing {
namespace {

struct Equation {
  int a, b, c;
};

// Exact integers, freed when they go out of scope.
class Mpz {
 public:
  Mpz() { mpz_init(v_); }
  explicit Mpz(std::int64_t n) {
    mpz_init(v_);
    set(n);
  }
  ~Mpz() { mpz_clear(v_); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
  void set(std::int64_t n) {
    // Through a decimal string: mpz_set_si takes a long, which may be 32 bits.
    mpz_set_str(v_, std::to_string(n).c_str(), 10);
  }
  mpz_ptr get() { return v_; }
  [[nodiscard]] mpz_srcptr get() const { return v_; }

 private:
  mpz_t v_;
};

class EdgeWeighted {
 public:
  explicit EdgeWeighted(std::uint64_t seed) : rng_(seed) {
    fib_[1] = fib_[2] = 1;
    for (std::size_t k = 3; k < fib_.size(); ++k) {
      fib_[k] = fib_[k - 1] + fib_[k - 2];
    }
  }

  Equation next() {
    switch (below(6)) {
      case 0: {  // consecutive Fibonacci numbers: Euclid's longest run
        const std::size_t k = 1 + below(45);
        const bool reversed = below(2) == 0;
        const int a = fib_[reversed ? k + 1 : k];
        const int b = fib_[reversed ? k : k + 1];
        return {a, b, coefficient()};
      }
      case 1: {  // a common factor, and c a multiple of it or not
        const int g = 2 + static_cast<int>(below(1U << 16));
        const int a = g * between(-(INT_MAX / g), INT_MAX / g);
        const int b = g * between(-(INT_MAX / g), INT_MAX / g);
        const int c = g * between(-(INT_MAX / g), INT_MAX / g) + (below(4) == 0 ? -1 : 0);
        return {a, b, c};
      }
      case 2: {  // c as large as a multiple of gcd(a, b) gets
        const int a = between(1, INT_MAX);
        const int b = between(1, INT_MAX);
        const int g = std::gcd(a, b);
        return {a, b, below(2) == 0 ? INT_MAX / g * g : INT_MIN / g * g};
      }
      default:
        return {coefficient(), coefficient(), coefficient()};
    }
  }

 private:
  int coefficient() {
    static constexpr std::array<int, 10> kEdges = {
        0, 1, -1, 2, -2, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1, 1 << 30};
    switch (below(5)) {
      case 0:
        return kEdges[below(kEdges.size())];
      case 1: {
        const int f = fib_[1 + below(46)];
        return below(2) == 0 ? f : -f;
      }
      case 2:
        return between(-100, 100);
      default:
        return between(INT_MIN, INT_MAX);
    }
  }
  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::mt19937_64 rng_;
  std::array<int, 47> fib_{};  // F(46) = 1836311903 is the last that fits
};

std::size_t equation_count() {
  const char* env = std::getenv("DIOFANTINA_ORACLE_EQUATIONS");
  return env != nullptr ? std::strtoull(env, nullptr, 10) : 200000;
}

// Checks one verdict against exact arithmetic; returns what is wrong, if anything.
std::string check(const Equation& e, const Verdict& v) {
  const Mpz a(e.a);
  const Mpz b(e.b);
  const Mpz c(e.c);
  Mpz g;
  mpz_gcd(g.get(), a.get(), b.get());
  Verdict::Kind expected = Verdict::Kind::kSolution;
  // NOLINTNEXTLINE(bugprone-branch-clone): two tests, in order, give the same verdict
  if (e.b == 0) {
    expected = Verdict::Kind::kNotPositive;
  } else if (!mpz_divisible_p(c.get(), g.get())) {
    expected = Verdict::Kind::kNoSolution;
  } else if (e.a <= 0 || e.b <= 0) {
    expected = Verdict::Kind::kNotPositive;
  }
  if (v.kind != expected) {
    return "wrong verdict";
  }
  if (v.kind != Verdict::Kind::kSolution) {
    return {};
  }
  if (v.b != e.b || v.a != e.a) {
    return "the coefficients of t are not b and a";
  }
  // a(X0 + bt) + b(Y0 - at) = c for several t, exactly.
  const Mpz x0(v.x0);
  const Mpz y0(v.y0);
  Mpz x;
  Mpz y;
  Mpz sum;
  for (const std::int64_t t : {-3LL, -2LL, -1LL, 0LL, 1LL, 2LL, 3LL, -(1LL << 40), 1LL << 40}) {
    const Mpz tt(t);
    mpz_mul(x.get(), b.get(), tt.get());
    mpz_add(x.get(), x.get(), x0.get());
    mpz_mul(y.get(), a.get(), tt.get());
    mpz_sub(y.get(), y0.get(), y.get());
    mpz_mul(sum.get(), a.get(), x.get());
    mpz_addmul(sum.get(), b.get(), y.get());
    if (mpz_cmp(sum.get(), c.get()) != 0) {
      return "the family does not solve the equation at t = " + std::to_string(t);
    }
  }
  // Euclid's pair is small: |X0| <= |c/g| * b/g and |Y0| <= |c/g| * a/g.
  Mpz k;
  Mpz bound;
  mpz_divexact(k.get(), c.get(), g.get());
  mpz_abs(k.get(), k.get());
  for (const auto& [value, other] : {std::pair{&x0, &b}, std::pair{&y0, &a}}) {
    mpz_divexact(bound.get(), other->get(), g.get());
    mpz_mul(bound.get(), bound.get(), k.get());
    if (mpz_cmpabs(value->get(), bound.get()) > 0) {
      return "the particular solution is larger than Euclid's";
    }
  }
  // It is Euclid's pair times c / d, with d from its own remainder loop.
  int s = e.a;
  int t = e.b;
  mdcab(s, t);
  const std::int64_t scale = e.c / mdc(e.a, e.b);
  if (v.x0 != scale * s || v.y0 != scale * t) {
    return "the particular solution is not Euclid's pair times c / d";
  }
  return {};
}

TEST(Oracle, EveryVerdictAndFamilyIsExact) {
  EdgeWeighted gen(20261222);
  const std::size_t total = equation_count();
  constexpr std::size_t kBatch = 4096;
  std::array<std::size_t, 3> kinds{};
  for (std::size_t done = 0; done < total;) {
    const std::size_t n = std::min(kBatch, total - done);
    std::vector<Equation> equations;
    std::string input;
    for (std::size_t i = 0; i < n; ++i) {
      equations.push_back(gen.next());
      const Equation& e = equations.back();
      input += std::to_string(e.a) + ' ' + std::to_string(e.b) + ' ' + std::to_string(e.c) + '\n';
    }
    NumberReader in(from_string(input));
    StringOutput out;
    ScriptedKeys no_console({}, false);
    ASSERT_EQ(run_dialogue(in, out, no_console), 0);
    const auto verdicts = parse_transcript(out.out);
    ASSERT_TRUE(verdicts.has_value()) << "output that is not the program's own";
    ASSERT_EQ(verdicts->size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      const Equation& e = equations[i];
      const Verdict& v = (*verdicts)[i];
      const std::string wrong = check(e, v);
      ASSERT_EQ(wrong, "") << e.a << " " << e.b << " " << e.c;
      ++kinds[static_cast<std::size_t>(v.kind)];
    }
    done += n;
  }
  // The generator reaches every verdict, solutions most of all.
  if (total >= 10000) {
    EXPECT_GT(kinds[0], total / 50);
    EXPECT_GT(kinds[1], total / 50);
    EXPECT_GT(kinds[2], total / 5);
  }
  RecordProperty("equations", static_cast<int>(total));
}

}  // namespace
}  // namespace diofantina::testing
