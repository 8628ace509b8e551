#include "classroom/practice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer/judge.h"
#include "answer/verdict.h"
#include "answer/wording.h"
#include "classroom/exercises.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "euclid/family.h"
#include "euclid/solution.h"
#include "euclid/wide.h"
#include "io/escaped_byte.h"
#include "io/texts.h"

namespace diofantina {

namespace {

constexpr int kTries = 3;  // wrong answers before the program gives its own

// ---- Answers ---------------------------------------------------------------

struct Answer {
  enum class Kind { kPair, kNone, kUnreadable, kOutOfRange };
  Kind kind = Kind::kUnreadable;
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Two whole numbers, or N alone (either case). Two words that are numbers,
// one of them beyond 64 bits, are a pair out of range.
Answer parse_answer(std::string_view line) {
  std::array<std::string_view, 2> found;
  const std::size_t n = words(line, found);
  if (n == 1 && (found[0] == "N" || found[0] == "n")) {
    return {.kind = Answer::Kind::kNone};
  }
  if (n != 2) {
    return {};
  }
  const WholeNumber x = whole_number(found[0], kAnswerSyntax);
  const WholeNumber y = whole_number(found[1], kAnswerSyntax);
  using Number = WholeNumber::Kind;
  if (x.kind == Number::kNotANumber || y.kind == Number::kNotANumber) {
    return {};
  }
  if (x.kind == Number::kOutOfRange || y.kind == Number::kOutOfRange) {
    return {.kind = Answer::Kind::kOutOfRange};
  }
  return {.kind = Answer::Kind::kPair, .x = x.value, .y = y.value};
}

// a*x + b*y, exact.
Wide combination(const Judgement& j, std::int64_t x, std::int64_t y) {
  return Wide::product(j.a, x) + Wide::product(j.b, y);
}

// "X = 1 + 11t, Y = 66 - 62t"
FamilyInWords family_of(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
  return {{x, dx, y, dy}};
}

// ---- The round ---------------------------------------------------------------

// One line read for a question.
struct Reply {
  enum class Kind {
    kAnswer,  // a pair, or N where it is taken
    kEnded,   // the input ended: the round ends
    kFailed,  // an answer that cannot be read, from a file; or input that cannot be
  };
  Kind kind = Kind::kEnded;
  Answer answer{};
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

  // The first question of exercise `number`: a solution, or N.
  Asked solution(const Judgement& j, int number);
  // The second: the step from (x, y) to the next solution, either of the
  // least ones.
  Asked step(const Judgement& j, int number, std::int64_t x, std::int64_t y);

 private:
  // An answer to `question`, a pair or, unless `pair_only`, N; asked anew
  // after a typed one that cannot be read.
  Reply read(const Said& question, int exercise, bool pair_only);

  NumberInput& in_;
  TextOutput& out_;
};

Reply Questions::read(const Said& question, int exercise, bool pair_only) {
  for (;;) {
    out_.text(question);
    std::string_view line;
    const ReadStatus r = in_.read_line(line);
    if (r == ReadStatus::kEnd) {
      return {};
    }
    const Answer answer = r == ReadStatus::kOk ? parse_answer(line) : Answer{};
    if (r == ReadStatus::kOk && (answer.kind == Answer::Kind::kPair ||
                                 (answer.kind == Answer::Kind::kNone && !pair_only))) {
      return {.kind = Reply::Kind::kAnswer, .answer = answer};
    }
    const bool out_of_range = r == ReadStatus::kOk && answer.kind == Answer::Kind::kOutOfRange;
    if (!in_.typed() || r == ReadStatus::kError) {
      return {.kind = Reply::Kind::kFailed,
              .failure = {.status = 1,
                          .failure = r == ReadStatus::kError ? ReadStatus::kError
                                     : out_of_range          ? ReadStatus::kOutOfRange
                                                             : ReadStatus::kInvalid,
                          .exercise = exercise,
                          .step = pair_only,
                          .text = std::string(r == ReadStatus::kOk ? line : in_.failed_text())}};
    }
    in_.drop_line();  // a line too long: the rest of it
    out_.text(out_of_range ? texts::kTypedAnswerOutOfRange
              : pair_only  ? texts::kTypedNotAPair
                           : texts::kTypedNotAnAnswer);
  }
}

Asked Questions::solution(const Judgement& j, int number) {
  const Solution& s = j.solution;
  const bool solvable = j.has_family();
  const GcdOf gcd{j.a, j.b, s.d};
  for (int tries = 1; tries <= kTries; ++tries) {
    const Reply reply = read(texts::kAskSolution, number, false);
    if (reply.kind != Reply::Kind::kAnswer) {
      return ended_by(reply);
    }
    const Answer& answer = reply.answer;
    if (!solvable && answer.kind == Answer::Kind::kNone) {
      out_.put(texts::kRight, gcd, texts::kDoesNotDivideC, j.c, texts::kThereIsNone);
      return {.kind = Asked::Kind::kRight, .first_try = tries == 1};
    }
    const Wide value = combination(j, answer.x, answer.y);
    const Products products{j.a, answer.x, j.b, answer.y};
    if (solvable && answer.kind == Answer::Kind::kPair && value == Wide(j.c)) {
      out_.put(texts::kRight, products, texts::kEquals, j.c, texts::kNewLine);
      return {.kind = Asked::Kind::kRight, .first_try = tries == 1, .x = answer.x, .y = answer.y};
    }
    if (answer.kind == Answer::Kind::kNone) {
      out_.put(texts::kNotYet, gcd, texts::kDividesC, j.c, texts::kSoThereAre, texts::kNewLine);
    } else if (!solvable) {
      out_.put(texts::kNotYet, products, texts::kEquals, WideNumber{value}, texts::kSemicolon, gcd,
               texts::kDoesNotDivideC, j.c, texts::kSoNone, texts::kAnswerN, texts::kNewLine);
    } else if (value == Wide(s.d)) {
      // Bezout's pair, not yet multiplied by k = c/d.
      out_.put(texts::kNotYet, products, texts::kEquals, WideNumber{value}, texts::kGivesD, j.a,
               texts::kComma, j.b, texts::kMultiplyBy, j.c, texts::kDividedBySign, s.d,
               texts::kEquals, j.c / s.d, texts::kNewLine);
    } else {
      out_.put(texts::kNotYet, products, texts::kEquals, WideNumber{value}, texts::kNotC, j.c,
               texts::kNewLine);
    }
  }
  if (!solvable) {
    out_.put(texts::kTheAnswer, texts::kNBecause, gcd, texts::kDoesNotDivideC, j.c);
    return {.kind = Asked::Kind::kRevealed};
  }
  const Family& f = s.family;
  out_.put(texts::kTheAnswer, Products{j.a, f.x0, j.b, f.y0}, texts::kEquals, j.c, texts::kSoXY,
           f.x0, texts::kCommaY, f.y0, texts::kNewLine);
  return {.kind = Asked::Kind::kRevealed, .x = f.x0, .y = f.y0};
}

Asked Questions::step(const Judgement& j, int number, std::int64_t x, std::int64_t y) {
  const std::int64_t sx = j.solution.family.xt;
  const std::int64_t sy = j.solution.family.yt;
  for (int tries = 1; tries <= kTries; ++tries) {
    const Reply reply = read(texts::kAskStep, number, true);
    if (reply.kind != Reply::Kind::kAnswer) {
      return ended_by(reply);
    }
    const std::int64_t dx = reply.answer.x;
    const std::int64_t dy = reply.answer.y;
    const Wide off = combination(j, dx, dy);
    // On the line, a step is m times the least one: |m| = |dx| / |sx| (or
    // of y, were sx 0), in 64 bits whatever the signs.
    const bool along_x = sx != 0;
    const std::int64_t d_along = along_x ? dx : dy;
    const std::int64_t s_along = along_x ? sx : sy;
    const std::uint64_t times = off == Wide(0) ? magnitude(d_along) / magnitude(s_along) : 0;
    if (times == 1) {
      out_.put(texts::kRight, texts::kSolutionsAre, family_of(x, y, dx, dy));
      return {.kind = Asked::Kind::kRight, .first_try = tries == 1};
    }
    if (dx == 0 && dy == 0) {
      out_.put(texts::kNotYet, texts::kZeroStep, texts::kNewLine);
    } else if (off != Wide(0)) {
      out_.put(texts::kNotYet, Products{j.a, dx, j.b, dy}, texts::kEquals, WideNumber{off},
               texts::kOffTheLine, texts::kNewLine);
    } else {
      const bool backwards = (d_along < 0) != (s_along < 0);
      const std::int64_t lx = backwards ? -sx : sx;
      const std::int64_t ly = backwards ? -sy : sy;
      out_.put(texts::kNotYet, Pair{dx, dy}, texts::kIsTimes, times, texts::kTimesOf, Pair{lx, ly},
               texts::kSkips, Pair{Wide(x) + Wide(lx), Wide(y) + Wide(ly)}, texts::kNewLine);
    }
  }
  out_.put(texts::kTheAnswer, texts::kStepIs, Pair{sx, sy}, texts::kColon, texts::kSolutionsAre,
           family_of(x, y, sx, sy));
  return {.kind = Asked::Kind::kRevealed};
}

}  // namespace

PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys, std::uint64_t seed,
                         bool announce, VerdictObserver* observer) {
  if (announce) {
    out.put(texts::kSeed, seed, texts::kRepeatRound, seed, texts::kRepeatsIt, texts::kNewLine);
  }
  const Round exercises = Exercises(seed).next_round();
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
    // An exercise with no solution has no step to ask.
    bool step_first_try = true;
    if (j.has_family()) {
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

void report(TextOutput& out, const PracticeEnd& end) {
  out.put(texts::kErrorStart, texts::kExerciseLower, end.exercise, texts::kAnswerColon);
  if (end.failure == ReadStatus::kInvalid || end.failure == ReadStatus::kOutOfRange) {
    out.put(texts::kQuote, Printable{end.text}, texts::kQuote,
            end.failure == ReadStatus::kOutOfRange ? texts::kHasANumberOutOfRange
            : end.step                             ? texts::kIsNotAPair
                                                   : texts::kIsNotAnAnswer);
  } else {
    out.text(texts::kCannotBeRead);
  }
  out.text(texts::kNewLine);
}

}  // namespace diofantina
