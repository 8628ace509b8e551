#include "console/line_end.h"

#include <atomic>

#include "console/fd_io.h"

namespace diofantina {

namespace {

// Set while the program has begun a line on standard output's terminal.
// Lock-free, so that a signal handler may test and clear it.
std::atomic<bool> g_line_begun{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void note_line_begun() {
  g_line_begun = true;
}

void note_last_byte(char last) {
  g_line_begun = last != '\n';
}

void end_line() {
  if (g_line_begun.exchange(false)) {
    (void)write_all(kStandardOutput, "\n", 1);  // a terminal gone takes nothing more
  }
}

}  // namespace diofantina
