// diofantina on a web page: the console program's dialogue, run after run,
// or a round of --treino, in the page's terminal widget; or, given a
// command line such as --lista N --semente S -p, the worksheet's record
// alone, for the page that lays it out and prints it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "classroom/practice.h"
#include "classroom/worksheet.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "formats/files.h"
#include "io/texts.h"
#include "web/page_io.h"
#include "web/sheet_record.h"

namespace {

// The worksheet the page asks for, on the command line as the console's
// --lista takes it: its record for the page to lay out, or the file of
// --formato for the page to save; 2 if the command line asks for anything
// else.
int worksheet(int argc, char** argv) {
  const diofantina::CommandLine line = diofantina::parse_command_line(argc, argv);
  if (line.action != diofantina::CommandLine::Action::kWorksheet) {
    return 2;
  }
  diofantina::PageOutput out;
  const std::vector<diofantina::Sheet> versions =
      diofantina::versions_of(line.seed, line.worksheet, line.options, line.versions);
  if (!diofantina::write_file(out, versions, line.format)) {
    diofantina::sheet_record::write(out, versions);
  }
  out.flush();
  return 0;
}

// The round of the equations the page's address gave, read as the
// console's command line reads them after --treino; a command line the
// console would refuse is said on the page, in its words, and the run ends.
void homework(std::string words, diofantina::NumberInput& in, diofantina::PageTerminal& out,
              diofantina::KeySource& keys, diofantina::VerdictObserver& observer) {
  // Each word ended in place, as the C runtime hands argv over.
  std::vector<const char*> argv = {"diofantina", "--treino", "--"};
  for (std::size_t at = 0; at < words.size(); ++at) {
    argv.push_back(&words[at]);
    at = std::min(words.find(' ', at), words.size());
    if (at < words.size()) {
      words[at] = '\0';
    }
  }
  argv.push_back(nullptr);
  const diofantina::CommandLine line =
      diofantina::parse_command_line(static_cast<int>(argv.size() - 1), argv.data());
  if (line.action == diofantina::CommandLine::Action::kPractice && !line.equations.empty()) {
    (void)diofantina::run_practice(in, out, keys, line.equations, &observer);
  } else {
    diofantina::write_usage_error(out, line.error, diofantina::texts::kNewLine);
  }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): emscripten builds without exceptions, a throw aborts
int main(int argc, char** argv) {
  if (argc > 1) {
    return worksheet(argc, argv);
  }
  diofantina::PageObserver observer;
  for (;;) {
    diofantina::PageRun run = diofantina::wait_for_run();
    diofantina::PageTerminal out;
    diofantina::PageKeySource keys(out);
    // The prompts go out before the program waits for what is typed.
    diofantina::NumberReader in(
        [&out](char* buf, std::size_t size) {
          out.end_of_output();
          return diofantina::read_typed(buf, size);
        },
        diofantina::NumberReader::Kind::kTyped);
    // The page's console stays, its output cannot fail and what is typed can
    // always be read: a run ends by Escape or by Ctrl+D at a prompt, both
    // with status 0, which nobody here needs.
    if (run.practice && !run.equations.empty()) {
      homework(std::move(run.equations), in, out, keys, observer);
    } else if (run.practice) {
      (void)diofantina::run_practice(in, out, keys, run.seed, true, &observer);
    } else {
      diofantina::PageOptions options;
      (void)diofantina::run_dialogue(in, out, keys, options, &observer);
    }
    out.end_of_output();
    diofantina::run_ended();
  }
}
