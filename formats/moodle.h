// The worksheet as a quiz for Moodle's XML import (--formato moodle): one
// category for each position of the sheet, holding that position's
// question of each version, so that a quiz that draws one question a slot
// from them gives each student one version of each. Each question is an
// embedded-answers (cloze) question with the same six blanks, whatever its
// answer: d, whether there are integer solutions, the solution with the
// least X >= 0 and the step to the next. Its general feedback is the key's
// lines and the sentences of --explicar. With accents: a file for import.
#pragma once

#include <vector>

#include "classroom/worksheet.h"
#include "io/io.h"

namespace diofantina {

void write_moodle(TextOutput& out, const std::vector<Sheet>& versions);

}  // namespace diofantina
