#include "web/sheet_record.h"

#include <cstddef>
#include <string_view>

#include "io/kept_text.h"
#include "io/texts.h"
#include "layout/breaks.h"

namespace diofantina::sheet_record {

namespace {

constexpr std::string_view kEnd{"\0", 1};  // the NUL after each entry

void entry(TextOutput& out, Kind kind, std::string_view text) {
  const char letter = kind;
  out.put(std::string_view(&letter, 1), text, kEnd);
}

void marked(TextOutput& out, Kind kind, std::string_view line) {
  entry(out, kind, layout::marked(line));
}

// A part as the writers write it, with accents, kept.
template <typename Write>
KeptText kept(Write write) {
  KeptText text(true);
  write(text);
  return text;
}

}  // namespace

void write(TextOutput& out, const Sheet& sheet) {
  entry(out, kTitle, kept([&](TextOutput& t) { write_title(t, sheet); }).kept());
  marked(out, kTask, kept([&](TextOutput& t) { write_task(t, sheet); }).kept());
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    marked(out, kExercise, kept([&](TextOutput& t) { write_exercise(t, sheet, i); }).kept());
  }
  entry(out, kKeyTitle, texts::kKeyTitle);
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    const KeptText key = kept([&](TextOutput& t) { write_key(t, sheet, i); });
    std::string_view lines = key.kept();
    for (Kind kind = kKey; !lines.empty(); kind = kKeyMore) {
      const std::size_t end = lines.find('\n');
      marked(out, kind, lines.substr(0, end));
      lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
  }
  entry(out, kCode, kept([&](TextOutput& t) { write_code(t, sheet); }).kept());
}

}  // namespace diofantina::sheet_record
