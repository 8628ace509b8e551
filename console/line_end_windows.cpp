// On Windows the events that end a console program (Ctrl+C, Ctrl+Break, the
// window closed, logoff, shutdown) reach a handler in a thread of its own.
#include <windows.h>

#include "console/fd_io.h"
#include "console/line_end.h"

namespace diofantina {

namespace {

BOOL WINAPI end_line_on_event(DWORD /*event*/) {
  end_line();
  return FALSE;  // and let the default handling end the program
}

}  // namespace

void end_line_before_termination() {
  if (is_terminal(kStandardOutput)) {
    SetConsoleCtrlHandler(end_line_on_event, TRUE);
  }
}

}  // namespace diofantina
