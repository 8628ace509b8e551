// Many equations, weighted toward the edges of the int range, through the
// whole dialogue; every verdict and every printed family is checked in exact
// arithmetic with GMP. DIOFANTINA_ORACLE_EQUATIONS sets how many.
#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "euclid/euclid.h"
#include "expected_texts.h"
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
    switch (below(7)) {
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
      case 3: {  // a or b or both 0, and c 0, a multiple of the other or not
        const int other = coefficient();
        // A multiple that fits in an int, or else the coefficient itself.
        const std::int64_t multiple = std::int64_t{other} * between(-3, 3);
        const int fitting =
            multiple >= INT_MIN && multiple <= INT_MAX ? static_cast<int>(multiple) : other;
        const int c = below(3) == 0 ? 0 : below(2) == 0 ? fitting : coefficient();
        switch (below(3)) {
          case 0:
            return {0, other, c};
          case 1:
            return {other, 0, c};
          default:
            return {0, 0, c};
        }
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

std::size_t equation_count(std::size_t otherwise) {
  const char* env = std::getenv("DIOFANTINA_ORACLE_EQUATIONS");
  return env != nullptr ? std::strtoull(env, nullptr, 10) : otherwise;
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
  if (v.xt != e.b || v.yt != -std::int64_t{e.a}) {
    return "the coefficients of t are not b and -a";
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
  std::int64_t s = e.a;
  std::int64_t t = e.b;
  EuclidTable table;
  mdcab(s, t, table);
  const std::int64_t scale = e.c / mdc(e.a, e.b);
  if (v.x0 != scale * s || v.y0 != scale * t) {
    return "the particular solution is not Euclid's pair times c / d";
  }
  return {};
}

// The verdicts of the equations, run through the whole dialogue as a batch.
std::vector<Verdict> judged(const std::vector<Equation>& equations, Options options) {
  std::string input;
  for (const Equation& e : equations) {
    input += std::to_string(e.a) + ' ' + std::to_string(e.b) + ' ' + std::to_string(e.c) + '\n';
  }
  NumberReader in(from_string(input));
  StringOutput out;
  ScriptedKeys no_console({}, false);
  EXPECT_EQ(run_dialogue(in, out, no_console, options).status, 0);
  auto verdicts = parse_transcript(out.out, options.passos, options.naturais);
  EXPECT_TRUE(verdicts.has_value()) << "output that is not the program's own";
  EXPECT_EQ(verdicts.value_or(std::vector<Verdict>{}).size(), equations.size());
  return verdicts.value_or(std::vector<Verdict>(equations.size()));
}

// Feeds `total` edge-weighted equations through the dialogue, in batches,
// and has `check` judge each verdict: it returns what is wrong, if anything.
template <typename Check>
void for_equations(std::size_t total, Options options, Check check) {
  EdgeWeighted gen(20261222);
  constexpr std::size_t kBatch = 4096;
  for (std::size_t done = 0; done < total;) {
    std::vector<Equation> equations;
    for (std::size_t i = 0; i < std::min(kBatch, total - done); ++i) {
      equations.push_back(gen.next());
    }
    const std::vector<Verdict> verdicts = judged(equations, options);
    ASSERT_FALSE(::testing::Test::HasFailure());
    for (std::size_t i = 0; i < equations.size(); ++i) {
      const Equation& e = equations[i];
      ASSERT_EQ(check(e, verdicts[i]), "") << e.a << " " << e.b << " " << e.c;
    }
    done += equations.size();
  }
}

TEST(Oracle, EveryVerdictAndFamilyIsExact) {
  const std::size_t total = equation_count(200000);
  std::array<std::size_t, 3> kinds{};
  for_equations(total, {}, [&](const Equation& e, const Verdict& v) {
    ++kinds[static_cast<std::size_t>(v.kind)];
    return check(e, v);
  });
  // The generator reaches every verdict, solutions most of all.
  if (total >= 10000 && !HasFailure()) {
    EXPECT_GT(kinds[0], total / 50);
    EXPECT_GT(kinds[1], total / 50);
    EXPECT_GT(kinds[2], total / 5);
  }
  RecordProperty("equations", static_cast<int>(total));
}

// --geral: the verdict, and a family that solves the equation at every t
// and is complete: consecutive solutions lie (|b|/d, -(a/d) sign b) apart,
// so none lies between them, and X grows with t; at t = 0 the least X >= 0;
// written as a textbook writes it.
std::string check_general(const Equation& e, const Verdict& v) {
  using K = Verdict::Kind;
  const Mpz a(e.a);
  const Mpz b(e.b);
  const Mpz c(e.c);
  if (e.a == 0 && e.b == 0) {
    return v.kind == (e.c == 0 ? K::kEveryPair : K::kNoPair) ? "" : "wrong verdict for a = b = 0";
  }
  Mpz g;
  mpz_gcd(g.get(), a.get(), b.get());
  if (!mpz_divisible_p(c.get(), g.get())) {
    return v.kind == K::kNoSolution ? "" : "a solution where d does not divide c";
  }
  if (v.kind != K::kSolution) {
    return "no family where d divides c";
  }
  // The steps of t: b/d and -a/d, or, with one coefficient 0, the other
  // unknown free ("t") and this one fixed.
  Mpz step;
  if (e.a == 0 || e.b == 0) {
    if (v.xt != (e.a == 0 ? 1 : 0) || v.yt != (e.b == 0 ? 1 : 0) || (e.a == 0 ? v.x0 : v.y0) != 0) {
      return "not the one-variable form";
    }
  } else {
    mpz_divexact(step.get(), b.get(), g.get());
    mpz_abs(step.get(), step.get());
    if (mpz_cmp(step.get(), Mpz(v.xt).get()) != 0) {
      return "the step of X is not |b|/d";
    }
    mpz_divexact(step.get(), a.get(), g.get());
    if (e.b > 0) {
      mpz_neg(step.get(), step.get());
    }
    if (mpz_cmp(step.get(), Mpz(v.yt).get()) != 0) {
      return "the step of Y is not -(a/d) sign b";
    }
    if (v.x0 < 0 || v.x0 >= v.xt) {
      return "X0 is not the least X >= 0";
    }
  }
  if (!v.simple) {
    return "a family not written in its simplest terms";
  }
  Mpz x;
  Mpz y;
  Mpz sum;
  for (const std::int64_t t : {-3LL, -1LL, 0LL, 1LL, 2LL, -(1LL << 40), 1LL << 40}) {
    const Mpz tt(t);
    mpz_set(x.get(), Mpz(v.x0).get());
    mpz_addmul(x.get(), Mpz(v.xt).get(), tt.get());
    mpz_set(y.get(), Mpz(v.y0).get());
    mpz_addmul(y.get(), Mpz(v.yt).get(), tt.get());
    mpz_mul(sum.get(), a.get(), x.get());
    mpz_addmul(sum.get(), b.get(), y.get());
    if (mpz_cmp(sum.get(), c.get()) != 0) {
      return "the family does not solve the equation at t = " + std::to_string(t);
    }
  }
  return {};
}

TEST(Oracle, GeneralFamiliesAreExactAndComplete) {
  const std::size_t total = equation_count(1000000);
  std::array<std::size_t, 5> kinds{};
  std::size_t one_variable = 0;
  for_equations(total, {.geral = true}, [&](const Equation& e, const Verdict& v) {
    ++kinds[static_cast<std::size_t>(v.kind)];
    one_variable += v.kind == Verdict::Kind::kSolution && (e.a == 0) != (e.b == 0) ? 1 : 0;
    return check_general(e, v);
  });
  if (total >= 100000 && !HasFailure()) {
    EXPECT_EQ(kinds[static_cast<std::size_t>(Verdict::Kind::kNotPositive)], 0U);
    EXPECT_GT(kinds[static_cast<std::size_t>(Verdict::Kind::kNoSolution)], total / 50);
    EXPECT_GT(kinds[static_cast<std::size_t>(Verdict::Kind::kSolution)], total / 2);
    EXPECT_GT(kinds[static_cast<std::size_t>(Verdict::Kind::kEveryPair)], 100U);
    EXPECT_GT(kinds[static_cast<std::size_t>(Verdict::Kind::kNoPair)], 100U);
    EXPECT_GT(one_variable, total / 100);
  }
  RecordProperty("equations", static_cast<int>(total));
  RecordProperty("solutions", static_cast<int>(kinds[2]));
  RecordProperty("no_solution", static_cast<int>(kinds[1]));
  RecordProperty("every_pair", static_cast<int>(kinds[3]));
  RecordProperty("no_pair", static_cast<int>(kinds[4]));
  RecordProperty("one_variable", static_cast<int>(one_variable));
}

// --naturais: a count against the t with x0 + xt*t >= least and y0 + yt*t >=
// least (least 0 for the natural solutions, 1 for the positive ones), the
// inequalities solved here in GMP, for the family printed (which the test
// above finds complete).
std::string check_count(const Verdict& v, const Verdict::Count& count, std::int64_t least) {
  using K = Verdict::Count::Kind;
  bool empty = false;
  std::optional<Mpz> low;
  std::optional<Mpz> high;
  Mpz gap;
  Mpz end;
  for (const auto& [v0, vt] : {std::pair{v.x0, v.xt}, std::pair{v.y0, v.yt}}) {
    if (vt == 0) {
      empty = empty || v0 < least;
      continue;
    }
    // vt*t >= least - v0: t at least the quotient rounded up, or, for vt < 0,
    // at most the quotient rounded down.
    mpz_sub(gap.get(), Mpz(least).get(), Mpz(v0).get());
    const Mpz step(vt);
    if (vt > 0) {
      mpz_cdiv_q(end.get(), gap.get(), step.get());
      if (!low || mpz_cmp(end.get(), low->get()) > 0) {
        low.emplace();
        mpz_set(low->get(), end.get());
      }
    } else {
      mpz_fdiv_q(end.get(), gap.get(), step.get());
      if (!high || mpz_cmp(end.get(), high->get()) < 0) {
        high.emplace();
        mpz_set(high->get(), end.get());
      }
    }
  }
  empty = empty || (low && high && mpz_cmp(low->get(), high->get()) > 0);
  if (empty) {
    return count.kind == K::kNone ? "" : "solutions where the inequalities have none";
  }
  if (low && high) {
    Mpz n;
    mpz_sub(n.get(), high->get(), low->get());
    mpz_add_ui(n.get(), n.get(), 1);
    if (count.kind != K::kBounded || mpz_cmp(Mpz(count.low).get(), low->get()) != 0 ||
        mpz_cmp(Mpz(count.high).get(), high->get()) != 0) {
      return "not the ends of t the inequalities give";
    }
    // Through a decimal string: the count may pass what a long holds.
    Mpz printed;
    mpz_set_str(printed.get(), std::to_string(count.n).c_str(), 10);
    return mpz_cmp(n.get(), printed.get()) == 0 ? "" : "not as many as the ends give";
  }
  if (low) {
    return count.kind == K::kFrom && mpz_cmp(Mpz(count.low).get(), low->get()) == 0
               ? ""
               : "not infinitely many from the least t";
  }
  if (high) {
    return count.kind == K::kUpTo && mpz_cmp(Mpz(count.high).get(), high->get()) == 0
               ? ""
               : "not infinitely many up to the greatest t";
  }
  return "a family with no bound on t, which no step allows";
}

// For a > 0 and b > 0, the line of the right-hand sides with a natural
// solution, F = ab/d - a - b worked out in GMP; for others, none.
std::string check_right_sides(const Equation& e, const Verdict& v) {
  if (e.a <= 0 || e.b <= 0) {
    return v.right_sides.empty() ? "" : "right-hand sides for a or b not positive";
  }
  Mpz f;
  Mpz g;
  mpz_gcd(g.get(), Mpz(e.a).get(), Mpz(e.b).get());
  mpz_mul(f.get(), Mpz(e.a).get(), Mpz(e.b).get());
  mpz_divexact(f.get(), f.get(), g.get());
  mpz_sub(f.get(), f.get(), Mpz(e.a).get());
  mpz_sub(f.get(), f.get(), Mpz(e.b).get());
  char* text = mpz_get_str(nullptr, 10, f.get());
  const std::int64_t large = std::stoll(text);
  std::free(text);  // NOLINT(cppcoreguidelines-no-malloc): GMP's own string
  const std::string line = right_sides(e.a, e.b, std::gcd(e.a, e.b), large).substr(1);
  return v.right_sides == line ? "" : "not the right-hand sides with a natural solution";
}

// The counts, and the natural pairs listed, for each verdict.
std::string check_naturals(const Equation& e, const Verdict& v) {
  using K = Verdict::Kind;
  if (std::string wrong = check_right_sides(e, v); !wrong.empty()) {
    return wrong;
  }
  if (v.kind == K::kNoSolution || v.kind == K::kNoPair) {
    return v.natural || v.positive ? "counts with no solution" : "";
  }
  if (!v.natural || !v.positive) {
    return "no counts";
  }
  if (v.kind == K::kEveryPair) {
    return v.natural->kind == Verdict::Count::Kind::kEveryPair &&
                   v.positive->kind == Verdict::Count::Kind::kEveryPair && v.pairs.empty()
               ? ""
               : "not every pair";
  }
  for (const auto& [count, least] :
       {std::pair{*v.natural, std::int64_t{0}}, std::pair{*v.positive, std::int64_t{1}}}) {
    if (std::string wrong = check_count(v, count, least); !wrong.empty()) {
      return wrong + (least == 0 ? " (natural)" : " (positive)");
    }
  }
  const Verdict::Count& natural = *v.natural;
  const bool listed = natural.kind == Verdict::Count::Kind::kBounded && natural.n <= 10;
  if (v.pairs.size() != (listed ? natural.n : 0)) {
    return "not the natural pairs listed when 1 to 10";
  }
  for (std::size_t i = 0; i < v.pairs.size(); ++i) {
    const std::int64_t t = natural.low + static_cast<std::int64_t>(i);
    const auto [x, y] = v.pairs[i];
    if (x != v.x0 + v.xt * t || y != v.y0 + v.yt * t || x < 0 || y < 0 ||
        std::int64_t{e.a} * x + std::int64_t{e.b} * y != e.c) {
      return "a listed pair that is not the natural solution at its t";
    }
  }
  return "";
}

// Every count exact, for every 32-bit equation the generator makes: the
// ends of t and the counts as large as they come.
TEST(Oracle, NaturalCountsAreExact) {
  const std::size_t total = equation_count(300000);
  std::size_t bounded = 0;
  std::size_t listed = 0;
  std::size_t unbounded = 0;
  for_equations(total, {.naturais = true}, [&](const Equation& e, const Verdict& v) {
    if (v.natural) {
      bounded += v.natural->kind == Verdict::Count::Kind::kBounded ? 1 : 0;
      unbounded += v.natural->kind == Verdict::Count::Kind::kFrom ||
                           v.natural->kind == Verdict::Count::Kind::kUpTo
                       ? 1
                       : 0;
      listed += v.pairs.empty() ? 0 : 1;
    }
    std::string wrong = check_general(e, v);
    return wrong.empty() ? check_naturals(e, v) : wrong;
  });
  // Each kind of count reached often enough to matter (about 6 %, 3 % and
  // 25 % of the equations drawn).
  if (total >= 10000 && !HasFailure()) {
    EXPECT_GT(bounded, total / 50);
    EXPECT_GT(listed, total / 100);
    EXPECT_GT(unbounded, total / 10);
  }
  RecordProperty("bounded", static_cast<int>(bounded));
  RecordProperty("listed", static_cast<int>(listed));
  RecordProperty("unbounded", static_cast<int>(unbounded));
}

// Whether (x, y) is X = x0 + xt*t, Y = y0 + yt*t for some integer t.
bool in_family(const Verdict& v, std::int64_t x, std::int64_t y) {
  if (v.xt == 0) {
    return x == v.x0 && (v.yt == 0 ? y == v.y0 : (y - v.y0) % v.yt == 0);
  }
  if ((x - v.x0) % v.xt != 0) {
    return false;
  }
  return y == v.y0 + v.yt * ((x - v.x0) / v.xt);
}

// Every solution in a box, found by trying each X, is in the family, and the
// family has no other point in the box.
TEST(Oracle, GeneralFamilyHoldsEverySolutionInABox) {
  constexpr int kBox = 100;  // |X|, |Y| <= kBox
  std::vector<Equation> equations;
  for (int a = -15; a <= 15; ++a) {
    for (int b = -15; b <= 15; ++b) {
      for (int c = -40; c <= 40; ++c) {
        equations.push_back({a, b, c});
      }
    }
  }
  const std::vector<Verdict> verdicts = judged(equations, {.geral = true});
  ASSERT_FALSE(HasFailure());
  std::size_t solutions = 0;
  for (std::size_t i = 0; i < equations.size(); ++i) {
    const auto [a, b, c] = equations[i];
    const Verdict& v = verdicts[i];
    std::size_t in_box = 0;
    std::size_t of_family = 0;
    for (int x = -kBox; x <= kBox; ++x) {
      for (int y = -kBox; y <= kBox; ++y) {
        // With b != 0, only the one y that a*x leaves room for.
        if (b != 0 && y == -kBox) {
          y = (c - a * x) % b == 0 ? (c - a * x) / b : kBox + 1;
          if (y < -kBox || y > kBox) {
            break;
          }
        }
        const bool solves = a * x + b * y == c;
        const bool member = v.kind == Verdict::Kind::kEveryPair ||
                            (v.kind == Verdict::Kind::kSolution && in_family(v, x, y));
        ASSERT_EQ(solves, member) << a << " " << b << " " << c << ": X = " << x << ", Y = " << y;
        in_box += solves ? 1 : 0;
        of_family += member ? 1 : 0;
        if (b != 0) {
          break;
        }
      }
    }
    ASSERT_EQ(in_box, of_family);
    solutions += in_box;
  }
  RecordProperty("solutions_in_boxes", static_cast<int>(solutions));
}

// --passos prints, in both modes, exactly the steps worked out here with a
// table of the test's own; and the verdicts do not change.
TEST(Oracle, StepsAreThoseWorkedOutIndependently) {
  const std::size_t total = equation_count(200000) / 4;
  for (const bool geral : {false, true}) {
    for_equations(total, {.passos = true, .geral = geral},
                  [&](const Equation& e, const Verdict& v) {
                    if (v.steps != expected_steps(e.a, e.b, e.c, geral)) {
                      return std::string("steps that are not the table's");
                    }
                    // Every d printed is the gcd, never negative.
                    const std::int64_t d = std::gcd(std::int64_t{e.a}, std::int64_t{e.b});
                    for (const std::string& line : v.steps) {
                      if (line.starts_with("d = ") && std::stoll(line.substr(4)) != d) {
                        return "a d that is not gcd(|a|, |b|): " + line;
                      }
                    }
                    return geral ? check_general(e, v) : check(e, v);
                  });
  }
}

}  // namespace
}  // namespace diofantina::testing
