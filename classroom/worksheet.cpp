/*
 * Builds sheets of drawn exercises and writes them as plain text, with a key worked out while it
 * is written. Both ways of making a sheet go through one constructor, which turns --geral on, so
 * the judging and the wording of the key read the same options. The small writers each put one
 * part of a sheet and leave line ends to their caller. write_worksheet joins those parts in two
 * passes over the versions, first the exercises and then the keys, so that no answer comes before
 * the last question.
 */
#include "classroom/worksheet.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answer/judge.h"
#include "answer/wording.h"
#include "io/kept_text.h"
#include "io/texts.h"
#include "layout/breaks.h"

namespace diofantina {

namespace {

// Hands what it is given to `out` with each line after the first indented
// under it, as the key's lines stand under their number.
class Indented final : public TextOutput {
 public:
  // Takes over the accent setting of `out`, so that text written through this wrapper is treated
  // as text written to `out` directly.
  explicit Indented(TextOutput& out) : out_(out) { write_accented(out.accented()); }
  // Flushing and failure are those of the wrapped output, so a failed write there shows through
  // this object too.
  bool flush() override { return out_.flush(); }
  [[nodiscard]] bool failed() const override { return out_.failed(); }

 private:
  // Nothing is lent, so that every piece comes here.
  void overflow(std::string_view s) override {
    // Each newline is passed on with the indent right after it: "a\nb" goes out as "a\n", the
    // indent, then "b" from the call below the loop. A piece without a newline skips the loop, so
    // a line may arrive in several pieces and still be indented once.
    for (std::size_t line = s.find('\n'); line != std::string_view::npos; line = s.find('\n')) {
      out_.put(s.substr(0, line + 1), texts::kKeyIndent);
      s.remove_prefix(line + 1);
    }
    out_.text(s);
  }

  // Held by reference: the wrapped output must outlive this object.
  TextOutput& out_;
};

// The key's options: those of the sheet, with --geral.
Options key_options(Options options) {
  options.geral = true;
  return options;
}

// The key's options, each in its text of `steps`, `naturals` and `explain`,
// in the order --help lists them; --geral changes nothing here.
void write_options(TextOutput& out, const Sheet& sheet, std::string_view steps,
                   std::string_view naturals, std::string_view explain) {
  const Options& o = sheet.options;
  // An option that is off gives an empty view, which adds nothing to the output.
  out.put(o.passos ? steps : std::string_view{}, o.naturais ? naturals : std::string_view{},
          o.explicar ? explain : std::string_view{});
}

}  // namespace

Sheet::Sheet(std::uint64_t seed, int count, Options options)
    : Sheet(seed, std::move(draw_versions(seed, count, 1)[0]), options, 1, 1) {}

// The parameters hide the members of the same name, so each initializer reads the argument, and
// `exercises` is moved from there.
Sheet::Sheet(std::uint64_t seed, std::vector<Exercise> exercises, Options options, int version,
             int versions)
    : seed(seed),
      options(key_options(options)),
      version(version),
      versions(versions),
      exercises(std::move(exercises)) {}

// `i` counts from 0 and must be below the number of exercises; it is not checked here.
Judgement key_judgement(const Sheet& sheet, std::size_t i) {
  const Exercise& e = sheet.exercises[i];
  return {e.a, e.b, e.c, sheet.options};
}

std::vector<Sheet> versions_of(std::uint64_t seed, int count, Options options, int versions) {
  std::vector<std::vector<Exercise>> drawn = draw_versions(seed, count, versions);
  std::vector<Sheet> sheets;
  sheets.reserve(drawn.size());
  for (std::size_t v = 0; v < drawn.size(); ++v) {
    // Index 0 becomes version 1. Every sheet carries the same seed and the total, which the
    // headings and the command need.
    sheets.emplace_back(seed, std::move(drawn[v]), options, static_cast<int>(v) + 1, versions);
  }
  return sheets;
}

void write_title(TextOutput& out, const Sheet& sheet) {
  const std::size_t count = sheet.exercises.size();
  out.put(texts::kListOf, count, count == 1 ? texts::kExerciseWord : texts::kExercisesWord);
}

void write_version(TextOutput& out, const Sheet& sheet) {
  if (sheet.versions > 1) {
    out.put(texts::kVersion, sheet.version);
  }
}

void write_key_title(TextOutput& out, const Sheet& sheet) {
  out.text(texts::kKeyTitle);
  if (sheet.versions > 1) {
    out.put(texts::kCommaVersion, sheet.version);
  }
}

void write_task(TextOutput& out, const Sheet& sheet) {
  out.text(sheet.options.naturais ? texts::kTaskNaturals : texts::kTask);
}

void write_exercise(TextOutput& out, const Sheet& sheet, std::size_t i) {
  const Exercise& e = sheet.exercises[i];
  out.put(Equation{e.a, e.b, e.c});
}

void write_key(TextOutput& out, const Sheet& sheet, std::size_t i) {
  write_judgement(out, key_judgement(sheet, i), sheet.options, Start::kKey);
}

void write_command(TextOutput& out, const Sheet& sheet) {
  out.put(texts::kListCommand, sheet.exercises.size(), texts::kListSeed, sheet.seed);
  if (sheet.versions > 1) {
    out.put(texts::kListVersions, sheet.versions);
  }
  write_options(out, sheet, texts::kListSteps, texts::kListNaturals, texts::kListExplain);
}

void write_code(TextOutput& out, const Sheet& sheet, bool with_version) {
  out.put(texts::kCodeList, sheet.exercises.size(), texts::kCommaSeed, sheet.seed);
  if (with_version && sheet.versions > 1) {
    out.put(texts::kCommaVersion, sheet.version);
  }
  write_options(out, sheet, texts::kCodeSteps, texts::kCodeNaturals, texts::kCodeExplain);
}

namespace {

// A version's sheet: its heading, the title with its seed, the task in
// rows of kSheetColumns, the exercises numbered.
void write_exercises(TextOutput& out, const Sheet& sheet) {
  if (sheet.versions > 1) {
    write_version(out, sheet);
    out.text(texts::kNewLine);
  }
  write_title(out, sheet);
  out.put(texts::kCommaSeed, sheet.seed, texts::kNewLine, texts::kNewLine);
  // The wrapping needs the whole task at once, so it is first collected in memory, with the accent
  // setting of `out`.
  KeptText task(out.accented());
  write_task(task, sheet);
  for (const std::string& row : layout::wrap(task.kept(), kSheetColumns)) {
    out.put(row, texts::kNewLine);
  }
  out.text(texts::kNewLine);
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    out.put(i + 1, texts::kItem);
    write_exercise(out, sheet, i);
    out.text(texts::kNewLine);
  }
}

// A version's key, after its form feed: its title, then each exercise's
// lines under its number.
void write_keys(TextOutput& out, const Sheet& sheet) {
  out.text(texts::kFormFeed);
  write_key_title(out, sheet);
  out.put(texts::kNewLine, texts::kNewLine);
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    out.put(i + 1, texts::kItem);
    // The number went straight to `out`, so the key's first line follows it on the same row and
    // only later lines get the indent.
    Indented lines(out);
    write_key(lines, sheet, i);
    out.text(texts::kNewLine);
  }
}

}  // namespace

void write_worksheet(TextOutput& out, const std::vector<Sheet>& versions) {
  for (const Sheet& sheet : versions) {
    // Comparing addresses finds the first sheet, which has no form feed before it. write_keys
    // starts with its own, so two versions give sheet 1, feed, sheet 2, feed, key 1, feed, key 2.
    if (&sheet != &versions.front()) {
      out.text(texts::kFormFeed);
    }
    write_exercises(out, sheet);
  }
  for (const Sheet& sheet : versions) {
    write_keys(out, sheet);
  }
  out.text(texts::kNewLine);
  // `versions` must not be empty. The command names the total of versions and not a single one, so
  // the last sheet can speak for the whole set.
  write_command(out, versions.back());
  out.text(texts::kPrintsTheSameList);
}

}  // namespace diofantina
