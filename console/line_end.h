// The cursor at the start of a line when the program ends, standard output a
// terminal: the shell's prompt then begins a line of its own instead of
// following the program's last prompt. Only the program's own bytes count,
// and only on a terminal: with standard output a file or a pipe, nothing is
// ever added.
#pragma once

namespace diofantina {

// Kept by FdOutput around each write to standard output on a terminal:
// before it the line counts as begun, as a write cut short by a signal may
// have left any of its bytes; after it, its last byte says.
void note_line_begun();
void note_last_byte(char last);

// Writes "\n" on standard output if the program's last byte there did not
// end a line, once however many call it. Safe in a signal handler, and from
// another thread.
void end_line();

// For the rest of the run, with standard output a terminal: a signal (on
// Windows, a console event) that ends the program ends the line first.
// Defined beside the system's own handlers: terminal_posix.cpp,
// line_end_windows.cpp.
void end_line_before_termination();

}  // namespace diofantina
