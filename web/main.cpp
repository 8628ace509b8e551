// diofantina on a web page: the console program's dialogue, run after run,
// in the page's terminal widget.
#include <cstddef>

#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "web/page_io.h"

int main() {
  diofantina::PageObserver observer;
  for (;;) {
    diofantina::PageOptions options;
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
    (void)diofantina::run_dialogue(in, out, keys, options, &observer);
    out.flush();
    diofantina::run_ended();
  }
}
