// The worksheet as a file for import or print, in the format the command
// line asks for (--formato): the one choice of writer, for both front ends.
#pragma once

#include <vector>

#include "classroom/worksheet.h"
#include "dialogue/command_line.h"
#include "io/io.h"

namespace diofantina {

// Writes `versions` in `format` and returns true; for Format::kText, which
// each front end writes its own way (the console's text, the page's
// record), writes nothing and returns false.
bool write_file(TextOutput& out, const std::vector<Sheet>& versions, Format format);

}  // namespace diofantina
