#include "dialogue/judge.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

#include "dialogue/explanation.h"
#include "dialogue/general.h"
#include "dialogue/naturals.h"
#include "dialogue/steps.h"
#include "dialogue/texts.h"
#include "dialogue/wording.h"
#include "euclid/euclid.h"
#include "euclid/solution.h"

namespace diofantina {

namespace {

// The verdicts of the plain dialogue: a family only for positive a and b,
// and with b = 0 not even whether d divides c.
Verdict judge_plain(TextOutput& out, int a, int b, int c, bool passos) {
  EuclidTable table;
  const Solution solution = solve_for_pair(a, b, c, table);
  if (b == 0) {
    out.text(texts::kNotPositive);
    if (passos) {
      steps::not_positive(out, a, b);
    }
    return {Verdict::Kind::kNotPositive, solution};
  }
  const bool divisible = solution.kind != Solution::Kind::kNotDivisible;
  if (a <= 0 || b <= 0 || !divisible) {
    out.text(divisible ? texts::kNotPositive : texts::kNoSolution);
    if (passos) {
      steps::divides(out, c, steps::remainders(out, a, b));
      if (divisible) {
        steps::not_positive(out, a, b);
      }
    }
    return {divisible ? Verdict::Kind::kNotPositive : Verdict::Kind::kNoSolution, solution};
  }
  out.text(texts::kSolution);
  write_plain_family(out, a, b, solution);
  if (passos) {
    const std::int64_t* answer = table.answer();
    steps::table(out, a, b, table);
    steps::particular(out, a, b, c, solution.d, answer[EuclidTable::kS], answer[EuclidTable::kT]);
  }
  return {solution.d == 1 ? Verdict::Kind::kFamily : Verdict::Kind::kEveryDth, solution};
}

// Hands what it is given to `out`, but for a line break that would begin it.
class FromTheFirstLine final : public TextOutput {
 public:
  explicit FromTheFirstLine(TextOutput& out) : out_(out) { write_accented(out.accented()); }
  bool flush() override { return out_.flush(); }
  [[nodiscard]] bool failed() const override { return out_.failed(); }

 private:
  // Nothing is lent, so that every piece comes here.
  void overflow(std::string_view s) override {
    if (!begun_ && !s.empty()) {
      begun_ = true;
      if (s.front() == '\n') {
        s.remove_prefix(1);
      }
    }
    out_.text(s);
  }

  TextOutput& out_;
  bool begun_ = false;
};

// Text kept for an observer: the short words of one verdict.
class ShortText final : public TextOutput {
 public:
  ShortText() { lend(buf_.begin(), buf_.end()); }
  ShortText(const ShortText&) = delete;
  ShortText& operator=(const ShortText&) = delete;
  ~ShortText() override = default;

  bool flush() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }
  [[nodiscard]] std::string_view view() const {
    return {buf_.data(), static_cast<std::size_t>(filled_end() - buf_.data())};
  }

 private:
  // A number near the end, which text() hands over when less than its widest
  // room is left. The words of a verdict fit: at most 90 bytes.
  void overflow(std::string_view s) override {
    char* end = filled_end();
    assert(s.size() <= static_cast<std::size_t>(buf_.end() - end));
    end = std::copy(s.begin(), s.end(), end);
    lend(end, buf_.end());
  }

  std::array<char, 128> buf_;
};

}  // namespace

Verdict judge(TextOutput& out, int a, int b, int c, Options options) {
  const Verdict verdict = options.geral || options.naturais
                              ? judge_general(out, a, b, c, options.passos, options.naturais)
                              : judge_plain(out, a, b, c, options.passos);
  if (options.explicar) {
    explain(out, a, b, c, options, verdict);
  }
  // The last line before the key step.
  if (options.naturais && a > 0 && b > 0) {
    natural_right_sides(out, a, b, verdict.solution.d);
  }
  return verdict;
}

void write_answer(TextOutput& out, int a, int b, int c, Options options) {
  write_equation(out, a, b, c);
  out.text(texts::kNewLine);
  FromTheFirstLine lines(out);
  (void)judge(lines, a, b, c, options);
  out.text(texts::kNewLine);
}

// Tells `observer` of a.X + b.Y = c, judged in a run with `options`.
void tell_judged(VerdictObserver& observer, int a, int b, int c, Options options, Verdict verdict) {
  if (verdict.solution.kind == Solution::Kind::kFamily) {
    verdict.solution.family = simplest_family(a, b, c, verdict.solution);
  }
  ShortText equation;
  write_equation(equation, a, b, c);
  ShortText family;
  ShortText complete;
  if (verdict.solution.kind == Solution::Kind::kFamily) {
    write_general_family(complete, a, b, verdict.solution.family);
    if (verdict.kind == Verdict::Kind::kFamily || verdict.kind == Verdict::Kind::kEveryDth) {
      if (options.geral || options.naturais) {
        write_general_family(family, a, b, verdict.solution.family);
      } else {
        write_plain_family(family, a, b, verdict.solution);
      }
    }
  }
  observer.judged({.a = a,
                   .b = b,
                   .c = c,
                   .verdict = verdict,
                   .equation = equation.view(),
                   .family = family.view(),
                   .complete = complete.view()});
}

}  // namespace diofantina
