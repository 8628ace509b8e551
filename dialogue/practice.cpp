/*
 * Runs one practice round: for each exercise it asks for a solution, or N when there is none,
 * then, if there is a family, for the step to the next solution. run_practice draws the exercises
 * from the seed, solves each, and hands the solution to ask_solution and ask_step, which judge up
 * to three answers in exact arithmetic and explain what was wrong. Both read through one Questions
 * object, which deals with unreadable lines and records a failed ending. The solution found or
 * revealed in the first question is where the second one starts, so their order matters. report
 * later words a failed ending from the record run_practice returned.
 */
#include "dialogue/practice.h"

#include <cstdint>
#include <string_view>

#include "dialogue/escaped_byte.h"
#include "dialogue/exercises.h"
#include "dialogue/judge.h"
#include "dialogue/number_reader.h"
#include "dialogue/texts.h"
#include "dialogue/wording.h"
#include "euclid/solution.h"
#include "euclid/wide.h"

namespace diofantina {

namespace {

constexpr int kTries = 3;  // wrong answers before the program gives its own

// ---- Answers ---------------------------------------------------------------

struct Answer {
  enum class Kind { kPair, kNone, kUnreadable, kOutOfRange };
  // Unreadable is the default, so returning an empty Answer refuses the line. x and y carry
  // meaning for kPair alone and stay 0 otherwise.
  Kind kind = Kind::kUnreadable;
  std::int64_t x = 0;
  std::int64_t y = 0;
};

bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The line's words, at most three.
int words(std::string_view line, std::string_view (&found)[3]) {
  // The words are views into `line`, so they last only as long as its bytes do. " 4  -1 " gives
  // "4" and "-1", and a blank line gives 0.
  int n = 0;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && is_blank(line[at])) {
      ++at;
    }
    const std::size_t begin = at;
    while (at < line.size() && !is_blank(line[at])) {
      ++at;
    }
    if (at > begin) {
      // A fourth word stops the scan before it could be stored past the array; the 4 returned
      // tells the caller there were too many.
      if (n == 3) {
        return 4;
      }
      found[n++] = line.substr(begin, at - begin);
    }
  }
  return n;
}

// Two whole numbers, or N alone (either case). Two words that are numbers,
// one of them beyond 64 bits, are a pair out of range.
Answer parse_answer(std::string_view line) {
  std::string_view found[3];
  const int n = words(line, found);
  // N must be tested before the count, since it is the one answer made of a single word.
  if (n == 1 && (found[0] == "N" || found[0] == "n")) {
    return {.kind = Answer::Kind::kNone};
  }
  if (n != 2) {
    return {};
  }
  const WholeNumber x = whole_number(found[0]);
  const WholeNumber y = whole_number(found[1]);
  using Number = WholeNumber::Kind;
  // Tested before the range, so a word that is no number makes the line unreadable even when the
  // other word is a number too large.
  if (x.kind == Number::kNotANumber || y.kind == Number::kNotANumber) {
    return {};
  }
  if (x.kind == Number::kOutOfRange || y.kind == Number::kOutOfRange) {
    return {.kind = Answer::Kind::kOutOfRange};
  }
  return {.kind = Answer::Kind::kPair, .x = x.value, .y = y.value};
}

// a*x + b*y, exact.
Wide combination(const Exercise& e, std::int64_t x, std::int64_t y) {
  // The factors come from what was typed, up to 64 bits, so a plain product could overflow: 4
  // times 9223372036854775807 already does. A wrapped result could equal c by accident.
  return Wide::product(e.a, x) + Wide::product(e.b, y);
}

// ---- Writing -----------------------------------------------------------------

void pair(TextOutput& out, Wide x, Wide y) {
  out.text(texts::kOpen);
  write_wide(out, x);
  out.text(texts::kComma);
  write_wide(out, y);
  out.text(texts::kClose);
}

// "mdc(4, 6) = 2"
void gcd_of(TextOutput& out, const Exercise& e, std::int64_t d) {
  out.text(texts::kMdcOpen);
  out.number(e.a);
  out.text(texts::kComma);
  out.number(e.b);
  out.text(texts::kClose);
  out.text(texts::kEquals);
  out.number(d);
}

// "X = 1 + 11t, Y = 66 - 62t"
void family_of(TextOutput& out, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
  // Writes x + dx*t and y + dy*t with the step's signs as given, so a family can be shown in
  // whichever direction the step was answered.
  out.text(texts::kX);
  write_in_t(out, x, dx);
  out.text(texts::kAndY);
  write_in_t(out, y, dy);
}

// ---- The round ---------------------------------------------------------------

// How asking one question went.
enum class Asked {
  kRight,     // at some try
  kRevealed,  // after the third wrong one
  kEnded,     // the input ended: the round ends
  kFailed,    // an answer that cannot be read, from a file; or input that cannot be
};

// Does the asking for both questions. `end` holds the details of a failure, which the Asked value
// alone cannot carry back to run_practice.
class Questions {
 public:
  Questions(NumberInput& in, TextOutput& out) : in_(in), out_(out) {}

  // Reads an answer to `question`, a pair or, unless `pair_only`, N (asked
  // anew after a typed one that cannot be read); false when the round must
  // end, with how in `ended`.
  bool answer(const Said& question, int exercise, bool pair_only, Answer& answer, Asked& ended) {
    for (;;) {
      out_.text(question);
      std::string_view line;
      const ReadStatus r = in_.read_line(line);
      if (r == ReadStatus::kEnd) {
        ended = Asked::kEnded;
        return false;
      }
      if (r == ReadStatus::kOk) {
        answer = parse_answer(line);
        if (answer.kind == Answer::Kind::kPair ||
            (answer.kind == Answer::Kind::kNone && !pair_only)) {
          return true;
        }
      }
      // The status is checked too because `answer` may still hold the kind from an earlier turn of
      // the loop, when this time no line was read.
      const bool out_of_range = r == ReadStatus::kOk && answer.kind == Answer::Kind::kOutOfRange;
      // Only a person typing can be asked again. From a file, another read would take the next
      // question's answer for this one, and a read error would not be mended by asking.
      if (!in_.typed() || r == ReadStatus::kError) {
        end.status = 1;
        end.failure = r == ReadStatus::kError ? ReadStatus::kError
                      : out_of_range          ? ReadStatus::kOutOfRange
                                              : ReadStatus::kInvalid;
        end.exercise = exercise;
        // Tells report which question failed, so that it can leave N out of the wording for the
        // second one.
        end.step = pair_only;
        // Copied because `line` is only a view, while `end` is returned from the round and used
        // after it.
        end.text = std::string(r == ReadStatus::kOk ? line : in_.failed_text());
        ended = Asked::kFailed;
        return false;
      }
      in_.drop_line();  // a line too long: the rest of it
      out_.text(out_of_range ? texts::kTypedAnswerOutOfRange
                : pair_only  ? texts::kTypedNotAPair
                             : texts::kTypedNotAnAnswer);
    }
  }

  // Meaningful only once answer() has set `ended` to kFailed.
  PracticeEnd end;

 private:
  NumberInput& in_;
  TextOutput& out_;
};

// The first question: a solution, or N. On a right answer or the answer
// given, (x, y) is the solution the second question starts from.
Asked ask_solution(Questions& round, TextOutput& out, const Exercise& e, const Solution& s,
                   int number, bool& first, std::int64_t& x, std::int64_t& y) {
  // Every kind other than kFamily is treated as having no solution, here and in run_practice.
  const bool solvable = s.kind == Solution::Kind::kFamily;
  for (int tries = 1; tries <= kTries; ++tries) {
    Answer answer;
    Asked ended = Asked::kEnded;
    // Typed lines that cannot be read are asked again inside answer(), so they use up none of the
    // three tries.
    if (!round.answer(texts::kAskSolution, number, false, answer, ended)) {
      return ended;
    }
    if (!solvable && answer.kind == Answer::Kind::kNone) {
      out.text(texts::kRight);
      gcd_of(out, e, s.d);
      out.text(texts::kDoesNotDivideC);
      out.number(e.c);
      out.text(texts::kThereIsNone);
      first = tries == 1;
      return Asked::kRight;
    }
    const Wide value = combination(e, answer.x, answer.y);
    // The kind is checked as well as the value: N leaves x and y at 0, which would pass for a
    // solution if c were 0.
    if (solvable && answer.kind == Answer::Kind::kPair && value == Wide(e.c)) {
      out.text(texts::kRight);
      write_products(out, e.a, answer.x, e.b, answer.y);
      out.text(texts::kEquals);
      out.number(e.c);
      out.text(texts::kNewLine);
      first = tries == 1;
      x = answer.x;
      y = answer.y;
      return Asked::kRight;
    }
    out.text(texts::kNotYet);
    if (answer.kind == Answer::Kind::kNone) {
      gcd_of(out, e, s.d);
      out.text(texts::kDividesC);
      out.number(e.c);
      out.text(texts::kSoThereAre);
    } else {
      write_products(out, e.a, answer.x, e.b, answer.y);
      out.text(texts::kEquals);
      write_wide(out, value);
      // No pair can reach c here, so the hint shows what the pair gives and then why N is the
      // answer, which still has to be typed.
      if (!solvable) {
        out.text(texts::kSemicolon);
        gcd_of(out, e, s.d);
        out.text(texts::kDoesNotDivideC);
        out.number(e.c);
        out.text(texts::kSoNone);
        out.text(texts::kAnswerN);
      } else if (value == Wide(s.d)) {
        // Bezout's pair, not yet multiplied by k = c/d.
        out.text(texts::kGivesD);
        out.number(e.a);
        out.text(texts::kComma);
        out.number(e.b);
        out.text(texts::kMultiplyBy);
        out.number(e.c);
        out.text(texts::kDividedBySign);
        out.number(s.d);
        out.text(texts::kEquals);
        // Exact, since a family exists only when d divides c. For 4X + 6Y = 10 the answer -1 1
        // gives 2 = d, k is 10 / 2 = 5, and the pair times 5, -5 5, gives 10.
        out.number(e.c / s.d);
      } else {
        out.text(texts::kNot);
        out.number(e.c);
      }
    }
    out.text(texts::kNewLine);
  }
  out.text(texts::kTheAnswer);
  if (!solvable) {
    out.text(texts::kNBecause);
    gcd_of(out, e, s.d);
    out.text(texts::kDoesNotDivideC);
    out.number(e.c);
    return Asked::kRevealed;
  }
  // With no right answer to start from, the second question starts from the family's own base
  // solution.
  x = s.family.x0;
  y = s.family.y0;
  write_products(out, e.a, x, e.b, y);
  out.text(texts::kEquals);
  out.number(e.c);
  out.text(texts::kSoXY);
  out.number(x);
  out.text(texts::kAndY);
  out.number(y);
  out.text(texts::kNewLine);
  return Asked::kRevealed;
}

// The second question: the step from (x, y) to the next solution, either of
// the least ones.
Asked ask_step(Questions& round, TextOutput& out, const Exercise& e, const Solution& s, int number,
               std::int64_t x, std::int64_t y, bool& first) {
  const std::int64_t sx = s.family.xt;
  const std::int64_t sy = s.family.yt;
  for (int tries = 1; tries <= kTries; ++tries) {
    Answer answer;
    Asked ended = Asked::kEnded;
    // Here N counts as unreadable, since the question is asked only when there are solutions.
    if (!round.answer(texts::kAskStep, number, true, answer, ended)) {
      return ended;
    }
    const std::int64_t dx = answer.x;
    const std::int64_t dy = answer.y;
    const Wide off = combination(e, dx, dy);
    // On the line, a step is m times the least one: |m| = |dx| / |sx| (or
    // of y, were sx 0), in 64 bits whatever the signs.
    const bool along_x = sx != 0;
    const std::int64_t d_along = along_x ? dx : dy;
    const std::int64_t s_along = along_x ? sx : sy;
    // Stays 0 for a step off the line and for (0, 0), so neither can pass as right. For 4X + 6Y
    // with least step (3, -2), the answer (6, -4) gives 24 - 24 = 0 and 6 / 3 = 2 times.
    const std::uint64_t times = off == Wide(0) ? magnitude(d_along) / magnitude(s_along) : 0;
    const bool backwards = (d_along < 0) != (s_along < 0);
    // Only the size counts, so (-3, 2) is as right as (3, -2), and the family is then written with
    // the signs that were typed.
    if (times == 1) {
      out.text(texts::kRight);
      out.text(texts::kSolutionsAre);
      family_of(out, x, y, dx, dy);
      first = tries == 1;
      return Asked::kRight;
    }
    out.text(texts::kNotYet);
    // Must come before the test of `off`, which is 0 for this step too; otherwise it would be
    // described as 0 times the least step.
    if (dx == 0 && dy == 0) {
      out.text(texts::kZeroStep);
    } else if (off != Wide(0)) {
      write_products(out, e.a, dx, e.b, dy);
      out.text(texts::kEquals);
      write_wide(out, off);
      out.text(texts::kOffTheLine);
    } else {
      // Turns the least step to face the same way as the answer, so the count is positive: (-6, 4)
      // is shown as 2 times (-3, 2).
      const std::int64_t lx = backwards ? -sx : sx;
      const std::int64_t ly = backwards ? -sy : sy;
      pair(out, dx, dy);
      out.text(texts::kIs);
      out.number(times);
      out.text(texts::kTimesOf);
      pair(out, lx, ly);
      out.text(texts::kSkips);
      // The first solution the answer jumps over. It is summed wide because x and y may be typed
      // values close to the 64-bit limits.
      pair(out, Wide(x) + Wide(lx), Wide(y) + Wide(ly));
    }
    out.text(texts::kNewLine);
  }
  out.text(texts::kTheAnswer);
  out.text(texts::kStepIs);
  pair(out, sx, sy);
  out.text(texts::kColon);
  out.text(texts::kSolutionsAre);
  family_of(out, x, y, sx, sy);
  return Asked::kRevealed;
}

void score(TextOutput& out, int right, int posed) {
  out.text(texts::kScore);
  out.number(right);
  out.text(texts::kOf);
  out.number(posed);
  out.text(texts::kNewLine);
}

}  // namespace

PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys, std::uint64_t seed,
                         bool announce, VerdictObserver* observer) {
  if (announce) {
    out.text(texts::kSeed);
    out.number(seed);
    out.text(texts::kRepeatRound);
    out.number(seed);
    out.text(texts::kRepeatsIt);
    out.text(texts::kNewLine);
  }
  // The whole round is drawn before the first question, so the answers have no effect on what is
  // asked later.
  const Round exercises = Exercises(seed).next_round();
  Questions round(in, out);
  int right = 0;
  int posed = 0;
  for (const Exercise& e : exercises) {
    ++posed;
    out.text(texts::kExercise);
    out.number(posed);
    out.text(texts::kOf);
    out.number(exercises.size());
    out.text(texts::kColon);
    write_equation(out, e.a, e.b, e.c);
    out.text(texts::kNewLine);
    const Solution s = solve(e.a, e.b, e.c);
    bool first_solution = false;
    // ask_solution sets x and y whenever it ends right or revealed with a family, the only case in
    // which ask_step reads them.
    std::int64_t x = 0;
    std::int64_t y = 0;
    const Asked solution = ask_solution(round, out, e, s, posed, first_solution, x, y);
    // A failure returns at once with its record and without a score, while the end of the input
    // leaves the loop and still gets the score.
    if (solution == Asked::kFailed) {
      return round.end;
    }
    if (solution == Asked::kEnded) {
      break;
    }
    // Right at the first try, or given away: an exercise with no solution
    // has no step to ask.
    bool first_step = s.kind != Solution::Kind::kFamily;
    if (s.kind == Solution::Kind::kFamily) {
      const Asked step = ask_step(round, out, e, s, posed, x, y, first_step);
      if (step == Asked::kFailed) {
        return round.end;
      }
      if (step == Asked::kEnded) {
        break;
      }
    }
    // Told only after the questions of the exercise are over, whether answered or revealed, so an
    // exercise cut short by the end of the input is not reported.
    if (observer != nullptr) {
      const bool family = s.kind == Solution::Kind::kFamily;
      tell_judged(*observer, e.a, e.b, e.c, {.geral = true},
                  {family ? Verdict::Kind::kFamily : Verdict::Kind::kNoSolution, s});
    }
    // A point needs the first try right in each question asked; one later success or a revealed
    // answer loses it.
    right += first_solution && first_step ? 1 : 0;
    // Leaves before the prompt to continue, as nothing follows the last exercise.
    if (posed == static_cast<int>(exercises.size())) {
      break;
    }
    out.text(texts::kContinue);
    if (out.failed()) {
      return {.status = 1};
    }
    if (keys.has_console()) {
      // The prompt has to be out before the program waits for a key. Without a console there is no
      // wait, and the next exercise follows directly.
      if (!out.flush()) {
        return {.status = 1};
      }
      if (keys.read_key() == Key::kEscape) {
        break;
      }
    }
  }
  score(out, right, posed);
  // Wrong answers do not affect the status; only output that failed does.
  return {.status = out.failed() ? 1 : 0};
}

void report(TextOutput& out, const PracticeEnd& end) {
  out.text(texts::kErrorStart);
  out.text(texts::kExerciseLower);
  out.number(end.exercise);
  out.text(texts::kAnswerColon);
  // These two failures have bytes to quote; a read error has none, so it gets the general message
  // instead.
  if (end.failure == ReadStatus::kInvalid || end.failure == ReadStatus::kOutOfRange) {
    out.text(texts::kQuote);
    write_printable(out, end.text);
    out.text(texts::kQuote);
    // The range is tested first because its wording is the same for both questions.
    out.text(end.failure == ReadStatus::kOutOfRange ? texts::kHasANumberOutOfRange
             : end.step                             ? texts::kIsNotAPair
                                                    : texts::kIsNotAnAnswer);
  } else {
    out.text(texts::kCannotBeRead);
  }
  out.text(texts::kNewLine);
}

}  // namespace diofantina
