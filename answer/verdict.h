// One equation judged: worked out once, into the value that every writer
// reads (the verdict and its steps, the sentences, the round's answers, the
// worksheet's key, the page's figure). None of them solves it again.
#pragma once

#include <string_view>

#include "euclid/euclid.h"
#include "euclid/family.h"
#include "euclid/solution.h"
#include "io/io.h"

namespace diofantina {

// Which family is printed: the plain dialogue's, X = X0 + bt, Y = Y0 - at
// for positive a and b alone, or the complete one of --geral, in its
// simplest form, for every a and b.
enum class Form { kPlain, kGeneral };

// The one rule: --naturais implies --geral.
constexpr Form form_of(Options options) {
  return options.geral || options.naturais ? Form::kGeneral : Form::kPlain;
}

// What was printed of the equation.
enum class Verdict {
  kNotPositive,  // "Entre com numeros positivos": no family printed
  kNoSolution,   // "Nao possui solucao DIOFANTINA"
  kEveryPair,    // 0X + 0Y = 0, in the general form
  kNoPair,       // 0X + 0Y = c != 0, in the general form
  kFamily,       // a family printed that holds every solution
  kEveryDth,     // the plain family, stepping by b and a: every d-th solution
};

// What is printed of `solution`: in the plain form a family only for
// positive a and b, and with b = 0 not even whether d divides c.
DIOFANTINA_INLINE inline Verdict verdict_of(int a, int b, Form form, const Solution& solution) {
  using Kind = Solution::Kind;
  if (form == Form::kGeneral) {
    switch (solution.kind) {
      case Kind::kEveryPair:
        return Verdict::kEveryPair;
      case Kind::kNoPair:
        return Verdict::kNoPair;
      case Kind::kNotDivisible:
        return Verdict::kNoSolution;
      case Kind::kFamily:
        return Verdict::kFamily;
    }
  }
  if (b == 0) {
    return Verdict::kNotPositive;
  }
  if (solution.kind == Kind::kNotDivisible) {
    return Verdict::kNoSolution;
  }
  if (a <= 0 || b <= 0) {
    return Verdict::kNotPositive;
  }
  return solution.d == 1 ? Verdict::kFamily : Verdict::kEveryDth;
}

// a.X + b.Y = c worked out once: solved, in the form that the options ask
// for, and what that form prints of it.
struct Judgement {
  // With its natural range when `with_natural` or --naturais asks for it.
  // Inline, as the solver is: the plain dialogue prints the verdict as it
  // is made, each part made where it stays.
  DIOFANTINA_INLINE Judgement(int a, int b, int c, Options options, bool with_natural = false)
      : a(a),
        b(b),
        c(c),
        form(form_of(options)),
        solution(solve(a, b, c, table)),
        verdict(verdict_of(a, b, form, solution)),
        natural_known(with_natural || options.naturais) {
    if (natural_known && has_family()) {
      natural = at_least(solution.family, 0);
    }
  }

  int a;
  int b;
  int c;
  Form form;
  // Euclid's extended algorithm for |a| and |b|, filled by the solver;
  // empty when a = b = 0.
  EuclidTable table;
  // Every integer solution, whatever was printed; for a family with its
  // simplest form.
  Solution solution;
  Verdict verdict;
  // The t of the simplest family with X >= 0 and Y >= 0, for a family;
  // worked out only when `natural_known` (--naturais, or an observer told
  // of the equation).
  TRange natural;
  bool natural_known;

  [[nodiscard]] bool has_family() const { return solution.kind == Solution::Kind::kFamily; }
  // The plain dialogue's family, X = X0 + bt, Y = Y0 - at: Euclid's pair
  // times c/d, with b and a as its steps.
  [[nodiscard]] Family plain_family() const {
    return {solution.x, b, solution.y, -std::int64_t{a}};
  }
};

// One equation judged, as the dialogue tells it: the judgement and its
// words as written (answer/wording.h), valid during the call that tells it.
struct Judged {
  const Judgement& judgement;
  std::string_view equation;  // "3X + 5Y = 7"
  std::string_view family;    // as printed, "X = 14 + 5t\tY = -7 - 3t"; empty if none
  std::string_view complete;  // every solution, as --geral prints them; empty if none
};

}  // namespace diofantina
