// diofantina: solves a.X + b.Y = c for integers typed at the terminal.
#include <unistd.h>

#include "console/key_reader.h"
#include "console/number_reader.h"
#include "console/output.h"
#include "dialogue/dialogue.h"

int main() {
  diofantina::FdOutput out(STDOUT_FILENO);
  diofantina::NumberReader in(STDIN_FILENO, out);
  diofantina::TtyKeySource keys;
  int status = diofantina::run_dialogue(in, out, keys);
  if (!out.flush()) {
    status = 1;
  }
  return status;
}
