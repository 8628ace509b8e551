// diofantina on a web page: the console program's dialogue, run after run,
// or a round of --treino, in the page's terminal widget; or, given the
// arguments --lista N --semente S and any of -p -n -e, the worksheet alone,
// for the page that prints it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "dialogue/practice.h"
#include "dialogue/worksheet.h"
#include "web/page_io.h"

namespace {

// A whole decimal number, or false.
template <typename Int>
bool whole(std::string_view text, Int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The worksheet the page asks for; 1 if its arguments are not the page's.
int worksheet(int argc, char** argv) {
  int count = 0;
  std::uint64_t seed = 0;
  diofantina::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
    const bool valued =
        (arg == "--lista" && whole(value, count)) || (arg == "--semente" && whole(value, seed));
    if (valued) {
      ++i;
    } else if (arg == "-p") {
      options.passos = true;
    } else if (arg == "-n") {
      options.naturais = true;
    } else if (arg == "-e") {
      options.explicar = true;
    } else {
      return 1;
    }
  }
  if (count < 1 || count > diofantina::kLargestWorksheet) {
    return 1;
  }
  diofantina::PageOutput out;
  diofantina::write_worksheet(out, seed, count, options);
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
