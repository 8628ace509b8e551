// diofantina: solves a.X + b.Y = c for integers typed at the terminal.
#include <unistd.h>

#include "console/fd_io.h"
#include "console/key_reader.h"
#include "console/number_reader.h"
#include "console/output.h"
#include "dialogue/dialogue.h"

int main() {
  using diofantina::FdOutput;
  FdOutput out(STDOUT_FILENO,
               isatty(STDOUT_FILENO) != 0 ? FdOutput::Mode::kImmediate : FdOutput::Mode::kBuffered);
  // Whatever is held is written out before the program waits on its input.
  diofantina::NumberReader in([&out](char* buf, std::size_t size) {
    out.flush();
    return diofantina::read_some(STDIN_FILENO, buf, size);
  });
  diofantina::TtyKeySource keys;
  int status = diofantina::run_dialogue(in, out, keys);
  if (!out.flush()) {
    status = 1;
  }
  return status;
}
