// diofantina on a web page: the console program's dialogue, run after run,
// or a round of --treino, in the page's terminal widget; or, given a
// command line such as --lista N --semente S -p, the worksheet alone, for
// the page that prints it.
#include <cstddef>

#include "classroom/practice.h"
#include "classroom/worksheet.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "web/page_io.h"

namespace {

// The worksheet the page asks for, on the command line as the console's
// --lista takes it; 2 if the command line asks for anything else.
int worksheet(int argc, char** argv) {
  const diofantina::CommandLine line = diofantina::parse_command_line(argc, argv);
  if (line.action != diofantina::CommandLine::Action::kWorksheet) {
    return 2;
  }
  diofantina::PageOutput out;
  diofantina::write_worksheet(out, line.seed, line.worksheet, line.options);
  out.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    return worksheet(argc, argv);
  }
  diofantina::PageObserver observer;
  for (;;) {
    const diofantina::PageRun run = diofantina::wait_for_run();
    diofantina::PageOutput out;
    diofantina::PageKeySource keys;
    // The prompts go out before the program waits for what is typed.
    diofantina::NumberReader in(
        [&out](char* buf, std::size_t size) {
          out.flush();
          return diofantina::read_typed(buf, size);
        },
        diofantina::NumberReader::Kind::kTyped);
    // The page's console stays, its output cannot fail and what is typed can
    // always be read: a run ends by Escape or by Ctrl+D at a prompt, both
    // with status 0, which nobody here needs.
    if (run.practice) {
      (void)diofantina::run_practice(in, out, keys, run.seed, true, &observer);
    } else {
      diofantina::PageOptions options;
      (void)diofantina::run_dialogue(in, out, keys, options, &observer);
    }
    out.flush();
    diofantina::run_ended();
  }
}
