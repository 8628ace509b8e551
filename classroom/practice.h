// --treino: a round of exercises, the student's own answers checked: ten
// drawn from a seed, or the equations of the student's homework. For each
// equation a solution (or N, when there is none) and then the step to the
// next solution, or a whole family at once; a wrong answer is told what is
// wrong with it and asked again, and after the third the answer is given.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "classroom/exercises.h"
#include "io/io.h"

namespace diofantina {

struct PracticeEnd {
  int status = 0;  // 0, or 1 when the round stopped at an answer it could not read
  ReadStatus failure = ReadStatus::kOk;  // kInvalid or kError when it did
  int exercise = 0;                      // at which, counted from 1
  bool step = false;                     // at its step, which takes no N
  bool decimal = false;                  // kInvalid: a pair written as a decimal, "32,8"
  std::string text{};                    // the answer's bytes, for kInvalid
};

// Poses the round of `seed`, its seed said first when `announce`, and ends
// with the score: after the tenth exercise, Escape at a key step, or the end
// of the input at a question. An answer that cannot be read is asked for
// again when typed, and otherwise ends the round with a failure.
// `observer`, if given, is told of each exercise once it is over (answered,
// or its answer given) and never before, as --geral judges it: a figure
// drawn sooner would give the answer away.
PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys, std::uint64_t seed,
                         bool announce, VerdictObserver* observer = nullptr);

// Poses `exercises` in turn, as a drawn round poses its ten; a and b of
// each must not be 0.
PracticeEnd run_practice(NumberInput& in, TextOutput& out, KeySource& keys,
                         std::span<const Exercise> exercises, VerdictObserver* observer = nullptr);

// The failure's line for standard error, with its bytes as printable ASCII:
// "diofantina: exercicio 2, resposta: '1 x' nao e um par de inteiros nem N".
void report(TextOutput& out, const PracticeEnd& end);

}  // namespace diofantina
