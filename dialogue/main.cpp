// diofantina: solves a.X + b.Y = c for integers typed at the terminal.
#include "console/fd_io.h"
#include "console/number_reader.h"
#include "console/output.h"
#include "dialogue/dialogue.h"
#ifdef _WIN32
#include "console/key_reader_windows.h"
using ConsoleKeys = diofantina::ConsoleKeySource;
#else
#include "console/key_reader.h"
using ConsoleKeys = diofantina::TtyKeySource;
#endif

// Runs the dialogue over standard input, standard output and the platform's key source; its result
// becomes the exit status.
int main() {
  diofantina::prepare_standard_streams();
  diofantina::FdOutput out(diofantina::kStandardOutput);
  diofantina::NumberReader in(diofantina::kStandardInput, out);
  ConsoleKeys keys;
  int status = diofantina::run_dialogue(in, out, keys);
  // Writes out text still held; a write that failed, even earlier, overrides the dialogue's status
  // with 1.
  if (!out.flush()) {
    status = 1;
  }
  return status;
}
