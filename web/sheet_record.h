// The worksheet as the page lays it out: the sheet's parts, each an entry
// of the record, in the order the page shows them. An entry is its kind (a
// letter), its text in UTF-8, with accents, and a NUL. The texts that the
// page lays out come marked by the rule of where a line breaks
// (layout/breaks.h: layout::marked). Its twin in JavaScript,
// web/page/sheet_record.js, reads the same kinds: a change here is a
// change there (web/test/record.test.js reads records written here).
#pragma once

#include <vector>

#include "classroom/worksheet.h"
#include "io/io.h"

namespace diofantina::sheet_record {

// Each version's entries in turn, all the kinds below; the first of each
// is its title, after kVersion for one of several.
enum Kind : char {
  kVersion = 'V',   // "Versão 2", for one of several versions
  kTitle = 'T',     // "Lista de 10 exercícios"
  kTask = 'A',      // marked
  kExercise = 'E',  // one for each, in order: marked
  kKeyTitle = 'G',  // "Gabarito", "Gabarito, versão 2"
  kKey = 'K',       // the first line of an exercise's key, in order: marked
  kKeyMore = 'L',   // each further line of the same exercise's key: marked
  kCode = 'C',      // "lista 10, semente 7, versão 2, -n", never broken
};

// The record of the versions of a sheet, on `out`.
void write(TextOutput& out, const std::vector<Sheet>& versions);

}  // namespace diofantina::sheet_record
