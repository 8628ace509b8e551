// The equation dialogue: one cycle per equation a.X + b.Y = c, until Escape.
#pragma once

#include "dialogue/io.h"

namespace diofantina {

// The teaching options; both off, the dialogue is the plain one.
struct Options {
  bool passos = false;  // after each verdict, the steps that led to it
  bool geral = false;   // the complete solution set, for every a and b
};

// Prints the heading and the three prompts, reading a, b and c in turn. A
// failed read leaves its coefficient as it was. Returns kOk when all three
// were read, kEnd when the input ended before a, and kInvalid for an
// unreadable number or an equation cut short.
ReadStatus menu(NumberInput& in, TextOutput& out, int& a, int& b, int& c);

// Prints the verdict on a.X + b.Y = c, or its family of solutions.
void judge(TextOutput& out, int a, int b, int c, Options options = {});

// Runs cycles until Escape or, with no console, until the input is used up.
// Returns the process exit status: 0 after Escape or input read to its end,
// 1 after an unreadable or incomplete equation, an output that could not be
// written, or a console that went away.
int run_dialogue(NumberInput& in, TextOutput& out, KeySource& keys, Options options = {});

}  // namespace diofantina
