// diofantina: solves a.X + b.Y = c for integers typed at the terminal.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "answer/judge.h"
#include "classroom/exercises.h"
#include "classroom/practice.h"
#include "classroom/worksheet.h"
#include "console/fd_io.h"
#include "console/key_reader.h"
#include "console/line_end.h"
#include "console/output.h"
#include "console/texts.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "formats/files.h"

namespace {

// What --version prints, put together when compiled: one text, as the others.
constexpr std::string_view kVersion = DIOFANTINA_VERSION;
constexpr std::size_t kVersionLineSize = diofantina::console_texts::kVersionBefore.size() +
                                         kVersion.size() +
                                         diofantina::console_texts::kVersionAfter.size();
constexpr std::array<char, kVersionLineSize> kVersionLine = [] {
  namespace texts = diofantina::console_texts;
  std::array<char, kVersionLineSize> line{};
  char* end = std::copy(texts::kVersionBefore.begin(), texts::kVersionBefore.end(), line.data());
  end = std::copy(kVersion.begin(), kVersion.end(), end);
  std::copy(texts::kVersionAfter.begin(), texts::kVersionAfter.end(), end);
  return line;
}();

// A seed from the clock's microseconds, short enough to read aloud.
std::uint64_t seed_from_clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return diofantina::drawn_seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

// The dialogue, or with --treino the round of practice (of the equations
// given, or else drawn), on standard input
// and output and the console's key.
int run(const diofantina::CommandLine& line) {
  diofantina::FdOutput out(diofantina::kStandardOutput);
  diofantina::ConsoleKeySource keys;
  // Standard input, after what came with the last key from the same
  // terminal. Before the program reads, its prompts go out, so that what
  // came with the key is shown after them; if they cannot, there is nobody
  // to answer them, and the input counts as unreadable.
  const auto kind = diofantina::is_terminal(diofantina::kStandardInput)
                        ? diofantina::NumberReader::Kind::kTyped
                        : diofantina::NumberReader::Kind::kFile;
  diofantina::NumberReader in(
      [&out, &keys](char* buf, std::size_t size) -> std::ptrdiff_t {
        if (!out.flush()) {
          return -1;
        }
        if (const std::size_t held = keys.take_typed_ahead(buf, size); held > 0) {
          return static_cast<std::ptrdiff_t>(held);
        }
        return diofantina::read_some(diofantina::kStandardInput, buf, size);
      },
      kind);
  if (line.action == diofantina::CommandLine::Action::kPractice) {
    const diofantina::PracticeEnd end =
        line.equations.empty()
            ? diofantina::run_practice(in, out, keys, line.seeded ? line.seed : seed_from_clock(),
                                       !line.seeded)
            : diofantina::run_practice(in, out, keys, line.equations);
    if (!diofantina::flush_or_say_why(out)) {
      return 1;
    }
    if (end.failure != diofantina::ReadStatus::kOk) {
      diofantina::say_on_standard_error(
          [&end](diofantina::FdOutput& err) { diofantina::report(err, end); });
    }
    return end.status;
  }
  const diofantina::RunEnd end = diofantina::run_dialogue(in, out, keys, line.options);
  // An output that failed is the one thing to say: the read it stopped
  // failed only because of it.
  if (!diofantina::flush_or_say_why(out)) {
    return 1;
  }
  if (end.failure.status != diofantina::ReadStatus::kOk) {
    diofantina::say_on_standard_error(
        [&end](diofantina::FdOutput& err) { diofantina::report(err, end.failure); });
  }
  return end.status;
}

// The worksheet of --lista, in its versions and its format; 1 if it could
// not be written.
int worksheet(const diofantina::CommandLine& line) {
  diofantina::FdOutput out(diofantina::kStandardOutput);
  const std::vector<diofantina::Sheet> versions = diofantina::versions_of(
      line.seeded ? line.seed : seed_from_clock(), line.worksheet, line.options, line.versions);
  if (!diofantina::write_file(out, versions, line.format)) {
    diofantina::write_worksheet(out, versions);
  }
  return diofantina::flush_or_say_why(out) ? 0 : 1;
}

// The answers to the equations given on the command line, an empty line
// between two; 1 if they could not be written.
int solve(const diofantina::CommandLine& line) {
  diofantina::FdOutput out(diofantina::kStandardOutput);
  bool first = true;
  for (const diofantina::GivenEquation& e : line.equations) {
    if (!first) {
      out.text(diofantina::texts::kNewLine);
    }
    first = false;
    diofantina::write_answer(out, e.a, e.b, e.c, line.options);
  }
  return diofantina::flush_or_say_why(out) ? 0 : 1;
}

// What --help and --version print; 1 if it could not be written.
int print(std::string_view text) {
  diofantina::FdOutput out(diofantina::kStandardOutput);
  out.text(text);
  return diofantina::flush_or_say_why(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  diofantina::prepare_standard_streams();
  const diofantina::CommandLine line = diofantina::parse_command_line(argc, argv);
  switch (line.action) {
    case diofantina::CommandLine::Action::kHelp:
      return print(diofantina::console_texts::kUsage);
    case diofantina::CommandLine::Action::kVersion:
      return print({kVersionLine.data(), kVersionLine.size()});
    case diofantina::CommandLine::Action::kError:
      diofantina::say_on_standard_error(
          [&line](diofantina::FdOutput& err) { diofantina::write_usage_error(err, line.error); });
      return 2;
    case diofantina::CommandLine::Action::kSolve:
      return solve(line);
    case diofantina::CommandLine::Action::kWorksheet:
      return worksheet(line);
    case diofantina::CommandLine::Action::kRun:
    case diofantina::CommandLine::Action::kPractice:
      break;
  }
  diofantina::end_line_before_termination();
  const int status = run(line);
  diofantina::end_line();
  return status;
}
