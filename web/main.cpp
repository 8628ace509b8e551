// diofantina on a web page: the console program's dialogue, run after run,
// in the page's terminal widget.
#include <cstddef>

#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "web/page_io.h"

int main() {
  for (;;) {
    const diofantina::Options options = diofantina::wait_for_run();
    diofantina::PageOutput out;
    diofantina::PageKeySource keys;
    // The prompts go out before the program waits for what is typed.
    diofantina::NumberReader in([&out](char* buf, std::size_t size) {
      out.flush();
      return diofantina::read_typed(buf, size);
    });
    // The page's console stays and its output cannot fail: a run ends only
    // by Escape, with status 0, which nobody here needs.
    (void)diofantina::run_dialogue(in, out, keys, options);
    out.flush();
    diofantina::run_ended();
  }
}
