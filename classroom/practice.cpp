#include "classroom/practice.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "answer/judge.h"
#include "answer/verdict.h"
#include "answer/wording.h"
#include "classroom/answer_forms.h"
#include "classroom/exercises.h"
#include "dialogue/dialogue.h"
#include "euclid/family.h"
#include "euclid/solution.h"
#include "euclid/wide.h"
#include "io/escaped_byte.h"
#include "io/texts.h"

namespace diofantina {

namespace {

constexpr int kTries = 3;                 // wrong answers before the program gives its own
constexpr std::uint64_t kSkipsNamed = 4;  // a step up to 4 times the least names those it skips

// ---- Pieces of the sentences -------------------------------------------------

// a*x + b*y, exact.
Wide combination(const Judgement& j, std::int64_t x, std::int64_t y) {
  return Wide::product(j.a, x) + Wide::product(j.b, y);
}

// "mdc(40, 92)"
struct Mdc {
  std::int64_t a, b;
  void write(TextOutput& out) const {
    out.put(texts::kMdcOpen, a, texts::kComma, b, texts::kClose);
  }
};

// The student's parameter, "k"; beside the program's own t, a t is
// written t'.
struct Parameter {
  char letter;
  bool beside_t = false;
  void write(TextOutput& out) const {
    out.text({&letter, 1});
    if (beside_t && letter == 't') {
      out.text(texts::kPrime);
    }
  }
};

// Before what is said of a family's member at p = 0: "com k = 0, "; nothing
// for a pair.
struct AtZero {
  char letter;
  void write(TextOutput& out) const {
    if (letter != 0) {
      out.put(texts::kWith, Parameter{letter}, texts::kIsZero);
    }
  }
};

// ", com t = k + 1", ", com t = 1 - k", ", com t = -k": the program's t in
// the student's p, t = sign*p + shift; nothing when p is t itself.
struct Substitution {
  char letter;
  std::int64_t sign;  // 1 or -1
  std::int64_t shift;
  void write(TextOutput& out) const {
    if (letter == 't' && sign == 1 && shift == 0) {
      return;
    }
    out.text(texts::kWithT);
    const Parameter p{letter, true};
    if (sign == 1) {
      out.put(p);
      if (shift != 0) {
        out.put(shift < 0 ? texts::kMinus : texts::kPlus, magnitude(shift));
      }
    } else if (shift == 0) {
      out.put(texts::kSign, p);
    } else {
      out.put(shift, texts::kMinus, p);
    }
  }
};

// "de k a k + 1 o passo e (9, -7)"
struct FamilyStep {
  char letter;
  std::int64_t dx, dy;
  void write(TextOutput& out) const {
    out.put(texts::kFromP, Parameter{letter}, texts::kTo, Parameter{letter}, texts::kPlusOne,
            Pair{dx, dy});
  }
};

// The solutions that a step `times` the least one, (lx, ly), skips from
// (x, y): ", e pula as solucoes (42, -25) e (65, -41)", or how many.
struct Skipped {
  std::int64_t x, y, lx, ly;
  std::uint64_t times;
  void write(TextOutput& out) const {
    const auto nth = [this](std::int64_t i) {
      return Pair{Wide(x) + Wide::product(i, lx), Wide(y) + Wide::product(i, ly)};
    };
    if (times == 2) {
      out.put(texts::kSkips, nth(1));
    } else if (times == 3) {
      out.put(texts::kSkipsThe, nth(1), texts::kAndNumber, nth(2));
    } else if (times == kSkipsNamed) {
      out.put(texts::kSkipsThe, nth(1), texts::kComma, nth(2), texts::kAndNumber, nth(3));
    } else {
      out.put(texts::kSkipsMany, times - 1, texts::kSolutionsEachTime);
    }
  }
};

// ---- Judging a step ------------------------------------------------------------

// A step (dx, dy) against the least ones, ±(sx, sy), sx > 0.
struct StepJudged {
  enum class Kind { kLeast, kZero, kOneSignWrong, kOffTheLine, kMultiple };
  Kind kind = Kind::kZero;
  Products products;  // a*dx + b*dy, as written
  Wide off;           // and its value
  // On the line (kLeast, kMultiple): (dx, dy) = times*(lx, ly), (lx, ly)
  // the least step that goes the same way.
  std::uint64_t times = 0;
  std::int64_t sign = 1;  // of t against the program's, for kLeast
  std::int64_t lx = 0;
  std::int64_t ly = 0;
};

StepJudged judge_step(const Judgement& j, std::int64_t dx, std::int64_t dy) {
  const Family& f = j.solution.family;
  StepJudged step{.products = {j.a, dx, j.b, dy}, .off = combination(j, dx, dy)};
  if (dx == 0 && dy == 0) {
    step.kind = StepJudged::Kind::kZero;
  } else if (step.off != Wide(0)) {
    const bool least = magnitude(dx) == magnitude(f.xt) && magnitude(dy) == magnitude(f.yt);
    step.kind = least ? StepJudged::Kind::kOneSignWrong : StepJudged::Kind::kOffTheLine;
  } else {
    // On the line: (dx, dy) is a multiple of the least step, exactly.
    const std::int64_t times = dx / f.xt;
    step.times = magnitude(times);
    step.kind = step.times == 1 ? StepJudged::Kind::kLeast : StepJudged::Kind::kMultiple;
    step.sign = times < 0 ? -1 : 1;
    step.lx = step.sign * f.xt;
    step.ly = step.sign * f.yt;
  }
  return step;
}

// What a step off the line gives, and why it is wrong: "16*1 + 23*1 = 39,
// nao 0: esse passo sai da reta", or, for the least step with one sign
// wrong, that sign and the signs of a and b.
struct OffTheLine {
  const Judgement& j;
  const StepJudged& step;
  void write(TextOutput& out) const {
    out.put(step.products, texts::kEquals, WideNumber{step.off});
    if (step.kind == StepJudged::Kind::kOneSignWrong) {
      out.put(texts::kSignOfY, (j.a < 0) == (j.b < 0) ? texts::kSameSigns : texts::kOppositeSigns);
    } else {
      out.text(texts::kOffTheLine);
    }
  }
};

// ---- The round ---------------------------------------------------------------

// One line read for a question.
struct Reply {
  enum class Kind {
    kAnswer,  // a pair, a family, or N where it is taken
    kEnded,   // the input ended: the round ends
    kFailed,  // an answer that cannot be read, from a file; or input that cannot be
  };
  Kind kind = Kind::kEnded;
  TypedAnswer answer{};
  PracticeEnd failure{};  // for kFailed
};

// How asking one question went.
struct Asked {
  enum class Kind {
    kRight,     // at some try
    kRevealed,  // after the third wrong one
    kEnded,     // the input ended: the round ends
    kFailed,    // as Reply::kFailed
  };
  Kind kind = Kind::kEnded;
  bool first_try = false;
  bool whole = false;  // a family, right: the step is not asked
  // After the solution's question answered or given: the solution that the
  // step's question starts from.
  std::int64_t x = 0;
  std::int64_t y = 0;
  PracticeEnd failure{};  // for kFailed
};

Asked ended_by(const Reply& reply) {
  return {.kind = reply.kind == Reply::Kind::kFailed ? Asked::Kind::kFailed : Asked::Kind::kEnded,
          .failure = reply.failure};
}

class Questions {
 public:
  Questions(NumberInput& in, TextOutput& out) : in_(in), out_(out) {}

  // The first question of exercise `number`: a solution, or N, or a family.
  Asked solution(const Judgement& j, int number);
  // The second: the step from (x, y) to the next solution, either of the
  // least ones (or a family).
  Asked step(const Judgement& j, int number, std::int64_t x, std::int64_t y);

 private:
  // An answer to `question`, or, unless `no_none`, N; asked anew after a
  // typed one that cannot be read.
  Reply read(const Said& question, int exercise, bool no_none);
  // What is wrong with a pair (x, y), a family's member at p = 0 when
  // `letter` is its p, or N, at the `tries`th try of the first question.
  void wrong_solution(const Judgement& j, const TypedAnswer& answer, int tries);
  // Says what a family is to a solvable equation, at the `tries`th try;
  // true when it is its solutions.
  bool family(const Judgement& j, const TypedAnswer& answer, int tries);

  NumberInput& in_;
  TextOutput& out_;
};

Reply Questions::read(const Said& question, int exercise, bool no_none) {
  using Kind = TypedAnswer::Kind;
  for (;;) {
    out_.text(question);
    std::string_view line;
    const ReadStatus r = in_.read_line(line);
    if (r == ReadStatus::kEnd) {
      return {};
    }
    const TypedAnswer answer = r == ReadStatus::kOk ? read_answer(line) : TypedAnswer{};
    if (r == ReadStatus::kOk && (answer.kind == Kind::kPair || answer.kind == Kind::kFamily ||
                                 (answer.kind == Kind::kNone && !no_none))) {
      return {.kind = Reply::Kind::kAnswer, .answer = answer};
    }
    const bool out_of_range = r == ReadStatus::kOk && answer.kind == Kind::kOutOfRange;
    const bool decimal = r == ReadStatus::kOk && answer.kind == Kind::kDecimalComma;
    if (!in_.typed() || r == ReadStatus::kError) {
      return {.kind = Reply::Kind::kFailed,
              .failure = {.status = 1,
                          .failure = r == ReadStatus::kError ? ReadStatus::kError
                                     : out_of_range          ? ReadStatus::kOutOfRange
                                                             : ReadStatus::kInvalid,
                          .exercise = exercise,
                          .step = no_none,
                          .decimal = decimal,
                          .text = std::string(r == ReadStatus::kOk ? line : in_.failed_text())}};
    }
    in_.drop_line();  // a line too long: the rest of it
    if (decimal) {
      const std::string_view sign = answer.negative ? texts::kSign : std::string_view{};
      out_.put(texts::kTypedDecimal, sign, answer.whole, texts::kDecimalComma, answer.fraction,
               texts::kLooksDecimal, sign, answer.whole, texts::kSpace, answer.fraction, texts::kOr,
               texts::kOpen, sign, answer.whole, texts::kComma, answer.fraction, texts::kClose,
               texts::kNewLine);
    } else {
      out_.text(out_of_range ? texts::kTypedAnswerOutOfRange
                : no_none    ? texts::kTypedNotAPair
                             : texts::kTypedNotAnAnswer);
    }
  }
}

void Questions::wrong_solution(const Judgement& j, const TypedAnswer& answer, int tries) {
  const Solution& s = j.solution;
  const bool first = tries == 1;
  if (answer.kind == TypedAnswer::Kind::kNone) {
    if (first) {
      out_.put(texts::kNotYet, texts::kNSays, Mdc{j.a, j.b}, texts::kDividesWord, j.c,
               texts::kNewLine);
    } else {
      out_.put(texts::kNotYet, GcdOf{j.a, j.b, s.d}, texts::kDividesC, j.c, texts::kSoThereAre,
               texts::kNewLine);
    }
    return;
  }
  const std::int64_t x = answer.family.x0;
  const std::int64_t y = answer.family.y0;
  const AtZero at{answer.parameter};
  const Wide value = combination(j, x, y);
  const Products products{j.a, x, j.b, y};
  if (!j.has_family()) {
    if (first) {
      out_.put(texts::kNotYet, at, products, texts::kEquals, WideNumber{value}, texts::kNotC, j.c,
               texts::kCheckWhether, Mdc{j.a, j.b}, texts::kDividesWord, j.c, texts::kNewLine);
    } else {
      out_.put(texts::kNotYet, at, products, texts::kEquals, WideNumber{value}, texts::kSemicolon,
               GcdOf{j.a, j.b, s.d}, texts::kDoesNotDivideC, j.c, texts::kSoNone, texts::kAnswerN,
               texts::kNewLine);
    }
    return;
  }
  out_.put(texts::kNotYet, at, products, texts::kEquals, WideNumber{value});
  if (answer.kind == TypedAnswer::Kind::kPair && combination(j, y, x) == Wide(j.c)) {
    out_.put(texts::kNotC, j.c, texts::kSwapped, j.c, texts::kXFirst, texts::kNewLine);
  } else if (answer.kind == TypedAnswer::Kind::kPair && value == -Wide(j.c)) {
    out_.put(texts::kNotC, j.c, texts::kSolvesMinusC, -std::int64_t{j.c}, texts::kCheckSignOfC,
             texts::kNewLine);
  } else if (answer.kind == TypedAnswer::Kind::kPair && value == Wide(s.d)) {
    // Bezout's pair, not yet multiplied by k = c/d: the method, not the answer.
    out_.put(texts::kGivesD, j.a, texts::kComma, j.b, texts::kMultiplyBy, j.c,
             texts::kDividedBySign, s.d, texts::kEquals, j.c / s.d, texts::kNewLine);
  } else {
    out_.put(texts::kNotC, j.c, texts::kNewLine);
  }
}

bool Questions::family(const Judgement& j, const TypedAnswer& answer, int tries) {
  const Family& typed = answer.family;
  const char p = answer.parameter;
  if (combination(j, typed.x0, typed.y0) != Wide(j.c)) {
    wrong_solution(j, answer, tries);
    return false;
  }
  const Family& f = j.solution.family;
  const StepJudged step = judge_step(j, typed.xt, typed.yt);
  const FamilyStep from_p{p, typed.xt, typed.yt};
  switch (step.kind) {
    case StepJudged::Kind::kLeast: {
      // t = sign*p + shift: X0 is the least X >= 0 of the solutions, and the
      // family's own X at p = 0 is X0 + shift*sx.
      const std::int64_t shift = typed.x0 / f.xt - (typed.x0 % f.xt < 0 ? 1 : 0);
      // The exercise's last line: the key step or the score begins the next.
      out_.put(texts::kRight, texts::kAreTheSolutions, FamilyInWords{f},
               Substitution{p, step.sign, shift});
      return true;
    }
    case StepJudged::Kind::kZero:
      out_.put(texts::kNotYet, texts::kConstantFamily, Parameter{p}, texts::kIsOnly,
               Pair{typed.x0, typed.y0}, texts::kNewLine);
      return false;
    case StepJudged::Kind::kOneSignWrong:
    case StepJudged::Kind::kOffTheLine:
      out_.put(texts::kNotYet, from_p, texts::kCommaAnd, OffTheLine{j, step}, texts::kNewLine);
      return false;
    case StepJudged::Kind::kMultiple:
      out_.put(texts::kNotYet, from_p, texts::kComma, step.times, texts::kTimesOf,
               Pair{step.lx, step.ly}, texts::kOnlyOneSolutionIn, step.times, texts::kAndMisses,
               Pair{Wide(typed.x0) + Wide(f.xt), Wide(typed.y0) + Wide(f.yt)}, texts::kNewLine);
      return false;
  }
  return false;
}

Asked Questions::solution(const Judgement& j, int number) {
  const Solution& s = j.solution;
  const bool solvable = j.has_family();
  for (int tries = 1; tries <= kTries; ++tries) {
    const Reply reply = read(texts::kAskSolution, number, false);
    if (reply.kind != Reply::Kind::kAnswer) {
      return ended_by(reply);
    }
    const TypedAnswer& answer = reply.answer;
    if (solvable && answer.kind == TypedAnswer::Kind::kFamily) {
      if (family(j, answer, tries)) {
        return {.kind = Asked::Kind::kRight, .first_try = tries == 1, .whole = true};
      }
      continue;
    }
    if (!solvable && answer.kind == TypedAnswer::Kind::kNone) {
      out_.put(texts::kRight, GcdOf{j.a, j.b, s.d}, texts::kDoesNotDivideC, j.c,
               texts::kThereIsNone);
      return {.kind = Asked::Kind::kRight, .first_try = tries == 1};
    }
    const std::int64_t x = answer.family.x0;
    const std::int64_t y = answer.family.y0;
    if (solvable && answer.kind == TypedAnswer::Kind::kPair && combination(j, x, y) == Wide(j.c)) {
      out_.put(texts::kRight, Products{j.a, x, j.b, y}, texts::kEquals, j.c, texts::kNewLine);
      return {.kind = Asked::Kind::kRight, .first_try = tries == 1, .x = x, .y = y};
    }
    wrong_solution(j, answer, tries);
  }
  if (!solvable) {
    out_.put(texts::kTheAnswer, texts::kNBecause, GcdOf{j.a, j.b, s.d}, texts::kDoesNotDivideC,
             j.c);
    return {.kind = Asked::Kind::kRevealed};
  }
  const Family& f = s.family;
  out_.put(texts::kTheAnswer, Products{j.a, f.x0, j.b, f.y0}, texts::kEquals, j.c, texts::kSoXY,
           f.x0, texts::kCommaY, f.y0, texts::kNewLine);
  return {.kind = Asked::Kind::kRevealed, .x = f.x0, .y = f.y0};
}

Asked Questions::step(const Judgement& j, int number, std::int64_t x, std::int64_t y) {
  const Family& f = j.solution.family;
  for (int tries = 1; tries <= kTries; ++tries) {
    const Reply reply = read(texts::kAskStep, number, true);
    if (reply.kind != Reply::Kind::kAnswer) {
      return ended_by(reply);
    }
    if (reply.answer.kind == TypedAnswer::Kind::kFamily) {
      if (family(j, reply.answer, tries)) {
        return {.kind = Asked::Kind::kRight, .first_try = tries == 1};
      }
      continue;
    }
    const std::int64_t dx = reply.answer.family.x0;
    const std::int64_t dy = reply.answer.family.y0;
    const StepJudged step = judge_step(j, dx, dy);
    switch (step.kind) {
      case StepJudged::Kind::kLeast:
        out_.put(texts::kRight, texts::kSolutionsAre, FamilyInWords{{x, dx, y, dy}});
        return {.kind = Asked::Kind::kRight, .first_try = tries == 1};
      case StepJudged::Kind::kZero:
        out_.put(texts::kNotYet, texts::kZeroStep, texts::kNewLine);
        break;
      case StepJudged::Kind::kOneSignWrong:
      case StepJudged::Kind::kOffTheLine:
        out_.put(texts::kNotYet, OffTheLine{j, step}, texts::kNewLine);
        break;
      case StepJudged::Kind::kMultiple:
        out_.put(texts::kNotYet, Pair{dx, dy}, texts::kIsTimes, step.times, texts::kTimesOf,
                 Pair{step.lx, step.ly}, Skipped{x, y, step.lx, step.ly, step.times},
                 texts::kNewLine);
        break;
    }
  }
  out_.put(texts::kTheAnswer, texts::kStepIs, Pair{f.xt, f.yt}, texts::kColon, texts::kSolutionsAre,
           FamilyInWords{{x, f.xt, y, f.yt}});
  return {.kind = Asked::Kind::kRevealed};
}

}  // namespace

PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys,
                         std::span<const Exercise> exercises, VerdictObserver* observer) {
  Questions questions(in, out);
  int right = 0;
  int posed = 0;
  for (const Exercise& e : exercises) {
    ++posed;
    out.put(texts::kExercise, posed, texts::kOf, exercises.size(), texts::kColon,
            Equation{e.a, e.b, e.c}, texts::kNewLine);
    // Judged as --geral judges it, for the observer too.
    const Judgement j(e.a, e.b, e.c, {.geral = true}, observer != nullptr);
    const Asked solution = questions.solution(j, posed);
    if (solution.kind == Asked::Kind::kFailed) {
      return solution.failure;
    }
    if (solution.kind == Asked::Kind::kEnded) {
      break;
    }
    // An exercise with no solution has no step to ask, nor one answered
    // with its family.
    bool step_first_try = true;
    if (j.has_family() && !solution.whole) {
      const Asked step = questions.step(j, posed, solution.x, solution.y);
      if (step.kind == Asked::Kind::kFailed) {
        return step.failure;
      }
      if (step.kind == Asked::Kind::kEnded) {
        break;
      }
      step_first_try = step.first_try;
    }
    if (observer != nullptr) {
      tell_judged(*observer, j);
    }
    right += solution.first_try && step_first_try ? 1 : 0;
    if (posed == static_cast<int>(exercises.size())) {
      break;
    }
    const KeyStep key = key_step(out, keys);
    if (key == KeyStep::kFailed) {
      return {.status = 1};
    }
    if (key == KeyStep::kEscape) {
      break;
    }
  }
  out.put(texts::kScore, right, texts::kOf, posed, texts::kNewLine);
  return {.status = out.failed() ? 1 : 0};
}

PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys, std::uint64_t seed,
                         bool announce, VerdictObserver* observer) {
  if (announce) {
    out.put(texts::kSeed, seed, texts::kRepeatRound, seed, texts::kRepeatsIt, texts::kNewLine);
  }
  const Round exercises = Exercises(seed).next_round();
  return run_practice(in, out, keys, std::span<const Exercise>(exercises), observer);
}

void report(TextOutput& out, const PracticeEnd& end) {
  out.put(texts::kErrorStart, texts::kExerciseLower, end.exercise, texts::kAnswerColon);
  if (end.failure == ReadStatus::kInvalid || end.failure == ReadStatus::kOutOfRange) {
    out.put(texts::kQuote, Printable{end.text}, texts::kQuote,
            end.failure == ReadStatus::kOutOfRange ? texts::kHasANumberOutOfRange
            : end.decimal                          ? texts::kLooksLikeADecimal
            : end.step                             ? texts::kIsNotAPair
                                                   : texts::kIsNotAnAnswer);
  } else {
    out.text(texts::kCannotBeRead);
  }
  out.text(texts::kNewLine);
}

}  // namespace diofantina
