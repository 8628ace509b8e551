// --lista: a worksheet of exercises with its key, plain text that prints
// well on paper: the exercises that --treino poses for the same seed, in
// rounds of ten, then a form feed and the key, each line the one --geral
// prints for its exercise (with the lines of the other options under it).
#pragma once

#include <cstdint>

#include "io/io.h"

namespace diofantina {

// `count` exercises, 1 to kLargestWorksheet (dialogue/command_line.h). With --naturais each asks,
// and the key answers, how many natural solutions there are; with --passos and
// --explicar the key shows the steps and the sentences too.
void write_worksheet(TextOutput& out, std::uint64_t seed, int count, Options options);

}  // namespace diofantina
