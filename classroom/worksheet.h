// --lista: a worksheet of exercises with its key. The sheet is drawn and
// its exercises judged once; each writer reads it: the console's text, the
// page's record (web/sheet_record.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "answer/verdict.h"
#include "classroom/exercises.h"
#include "io/io.h"

namespace diofantina {

// `count` exercises, 1 to kLargestWorksheet (dialogue/command_line.h): those
// that --treino poses for the same seed, in rounds of ten, each with its
// key, judged as --geral judges it, with the --passos, --naturais and
// --explicar of `options`. With --naturais each also asks how many natural
// solutions there are.
struct Sheet {
  Sheet(std::uint64_t seed, int count, Options options);

  std::uint64_t seed;
  Options options;  // the key's: --geral always
  std::vector<Exercise> exercises;
  std::vector<Judgement> key;
};

// The sheet's parts, as every writer writes them.
// "Lista de 10 exercicios", "Lista de 1 exercicio".
void write_title(TextOutput& out, const Sheet& sheet);
// What to do, as one line: each writer lays it out in its own width.
void write_task(TextOutput& out, const Sheet& sheet);
// "16X + 23Y = 97".
void write_exercise(TextOutput& out, const Sheet& sheet, std::size_t i);
// The lines the key gives for exercise i, as -g, -p, -n and -e print them.
void write_key(TextOutput& out, const Sheet& sheet, std::size_t i);
// "diofantina --lista 10 --semente 7 --naturais".
void write_command(TextOutput& out, const Sheet& sheet);
// "lista 10, semente 7, -n": the command, short, for the foot of a page.
void write_code(TextOutput& out, const Sheet& sheet);

// The console's sheet, plain text that prints well on paper: the title
// with its seed, the task in lines of at most kSheetColumns, the exercises
// numbered; a form feed and the key, each exercise's lines under its
// number; last the command that prints the sheet again.
inline constexpr std::size_t kSheetColumns = 72;
void write_worksheet(TextOutput& out, const Sheet& sheet);

}  // namespace diofantina
