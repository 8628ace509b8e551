/*
 * Hands all the versions to the one writer that the format names, and tells the caller by the
 * result whether anything was written.
 */
#include "formats/files.h"

#include "formats/latex.h"
#include "formats/moodle.h"

namespace diofantina {

bool write_file(TextOutput& out, const std::vector<Sheet>& versions, Format format) {
  switch (format) {
    case Format::kMoodle:
      write_moodle(out, versions);
      return true;
    case Format::kLatex:
      write_latex(out, versions);
      return true;
    case Format::kText:
      break;
  }
  return false;
}

}  // namespace diofantina
