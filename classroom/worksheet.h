// --lista: a worksheet of exercises with its key. The sheet is drawn once;
// each writer reads it, and judges each exercise once, as it writes its
// key: the console's text, the page's record (web/sheet_record.h), the
// files for Moodle and LaTeX (formats/). The judgements are not kept: 40
// versions of 100 exercises would hold 7 MB of them.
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
  // Version `version` of `versions` (--versoes), of these exercises.
  Sheet(std::uint64_t seed, std::vector<Exercise> exercises, Options options, int version,
        int versions);

  std::uint64_t seed;
  Options options;  // the key's: --geral always
  int version = 1;  // 1 to `versions`
  int versions = 1;
  std::vector<Exercise> exercises;
};

// Exercise i judged for the key: as --geral judges it, with the sheet's
// options.
Judgement key_judgement(const Sheet& sheet, std::size_t i);

// Versions 1 to `versions` (1 to kLargestVersionCount) of the sheet of
// `count` exercises: the first is Sheet(seed, count, options); each has at
// each position an exercise of the same kind (classroom/exercises.h).
std::vector<Sheet> versions_of(std::uint64_t seed, int count, Options options, int versions);

// The sheet's parts, as every writer writes them.
// "Lista de 10 exercicios", "Lista de 1 exercicio".
void write_title(TextOutput& out, const Sheet& sheet);
// "Versao 2", for a sheet of several versions; nothing for one alone.
void write_version(TextOutput& out, const Sheet& sheet);
// "Gabarito", or "Gabarito, versao 2" for one of several versions.
void write_key_title(TextOutput& out, const Sheet& sheet);
// What to do, as one line: each writer lays it out in its own width.
void write_task(TextOutput& out, const Sheet& sheet);
// "16X + 23Y = 97".
void write_exercise(TextOutput& out, const Sheet& sheet, std::size_t i);
// The lines the key gives for exercise i, as -g, -p, -n and -e print them:
// its key_judgement's, with the sheet's options.
void write_key(TextOutput& out, const Sheet& sheet, std::size_t i);
// "diofantina --lista 10 --semente 7 --naturais", and "--versoes 3" after
// the seed for several versions.
void write_command(TextOutput& out, const Sheet& sheet);
// "lista 10, semente 7, -n", "lista 10, semente 7, versao 2, -n": the
// sheet, short, for the foot of a page; without its version, the code
// that all the versions share.
void write_code(TextOutput& out, const Sheet& sheet, bool with_version = true);

// The console's sheet, plain text that prints well on paper: the title
// with its seed, the task in lines of at most kSheetColumns, the exercises
// numbered; a form feed and the key, each exercise's lines under its
// number; last the command that prints the sheet again. Of several
// versions: each version's sheet, headed by its number, then each one's
// key, a form feed between two, and last the command.
inline constexpr std::size_t kSheetColumns = 72;
void write_worksheet(TextOutput& out, const std::vector<Sheet>& versions);

}  // namespace diofantina
