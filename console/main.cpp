// diofantina: solves a.X + b.Y = c for integers typed at the terminal.
#include <cstddef>

#include "console/fd_io.h"
#include "console/key_reader.h"
#include "console/number_reader.h"
#include "console/output.h"
#include "dialogue/dialogue.h"

int main() {
  diofantina::prepare_standard_streams();
  diofantina::FdOutput out(diofantina::kStandardOutput);
  diofantina::ConsoleKeySource keys;
  // Standard input, after what the key reader read past the last key from
  // the same terminal. Before the program may wait, its prompts go out; if
  // they cannot, there is nobody to answer them, and the input counts as
  // unreadable.
  diofantina::NumberReader in([&out, &keys](char* buf, std::size_t size) -> std::ptrdiff_t {
    if (const std::size_t held = keys.take_typed_ahead(buf, size); held > 0) {
      return static_cast<std::ptrdiff_t>(held);
    }
    if (!out.flush()) {
      return -1;
    }
    return diofantina::read_some(diofantina::kStandardInput, buf, size);
  });
  int status = diofantina::run_dialogue(in, out, keys);
  if (!out.flush()) {
    status = 1;
  }
  return status;
}
