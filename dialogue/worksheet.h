// --lista: a worksheet of exercises with its key, plain text that prints
// well on paper: the exercises that --treino poses for the same seed, in
// rounds of ten, then a form feed and the key, each line the one --geral
// prints for its exercise.
#pragma once

#include <cstdint>

#include "dialogue/io.h"

namespace diofantina {

inline constexpr int kLargestWorksheet = 100;  // exercises

// `count` exercises, 1 to kLargestWorksheet; with `naturais` each asks, and
// the key answers, how many natural solutions there are.
void write_worksheet(TextOutput& out, std::uint64_t seed, int count, bool naturais);

}  // namespace diofantina
