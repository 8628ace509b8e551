/*
 * Renders each part of a worksheet to accented text in memory, then sends it out as one entry, so
 * that line-break marks can be added to the whole text first. Versions follow one another with no
 * separator or count between them.
 */
#include "web/sheet_record.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "io/kept_text.h"
#include "io/texts.h"
#include "layout/breaks.h"

namespace diofantina::sheet_record {

namespace {

// The length is explicit because a view built from the literal alone would stop at the NUL and be
// empty.
constexpr std::string_view kEnd{"\0", 1};  // the NUL after each entry

void entry(TextOutput& out, Kind kind, std::string_view text) {
  const char letter = kind;
  out.put(std::string_view(&letter, 1), text, kEnd);
}

void marked(TextOutput& out, Kind kind, std::string_view line) {
  entry(out, kind, layout::marked(line));
}

void write_sheet(TextOutput& out, const Sheet& sheet) {
  if (sheet.versions > 1) {
    entry(out, kVersion, accented_text([&](TextOutput& t) { write_version(t, sheet); }));
  }
  entry(out, kTitle, accented_text([&](TextOutput& t) { write_title(t, sheet); }));
  marked(out, kTask, accented_text([&](TextOutput& t) { write_task(t, sheet); }));
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    marked(out, kExercise, accented_text([&](TextOutput& t) { write_exercise(t, sheet, i); }));
  }
  entry(out, kKeyTitle, accented_text([&](TextOutput& t) { write_key_title(t, sheet); }));
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    // Starts over for each exercise: a key of three lines becomes K, L, L, so the next K opens the
    // next exercise's key.
    Kind kind = kKey;
    for_each_line(accented_text([&](TextOutput& t) { write_key(t, sheet, i); }),
                  [&](std::string_view line) {
                    marked(out, kind, line);
                    kind = kKeyMore;
                  });
  }
  entry(out, kCode, accented_text([&](TextOutput& t) { write_code(t, sheet); }));
}

}  // namespace

void write(TextOutput& out, const std::vector<Sheet>& versions) {
  for (const Sheet& sheet : versions) {
    write_sheet(out, sheet);
  }
}

}  // namespace diofantina::sheet_record
