// The worksheet as a LaTeX document (--formato latex), for pdflatex with
// the packages of a basic TeX installation: each version's sheet (the
// title, lines for the name, the class and the date, the task, the
// exercises with room to work), then each version's key after a page break,
// the sheet's code at the foot of every page. With accents: a file for
// print.
#pragma once

#include <vector>

#include "classroom/worksheet.h"
#include "io/io.h"

namespace diofantina {

void write_latex(TextOutput& out, const std::vector<Sheet>& versions);

}  // namespace diofantina
