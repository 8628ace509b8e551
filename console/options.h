// The command line: GNU-style options, parsed by hand so that it reads the
// same with every C runtime. Parsing prints nothing; main says what it found.
#pragma once

#include <array>
#include <string_view>

#include "dialogue/io.h"

namespace diofantina {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  Options options;  // the flags seen before the action was decided
  // For kError: the line for standard error, "\n" included, in pieces to be
  // written one after another. Pieces of argv and of constants, not a
  // string: the program allocates nothing, and std::string would add 68 KB
  // to its code for this one line.
  std::array<std::string_view, 8> error{};
};

// Reads argv[1] to argv[argc - 1] in order: short flags, alone or together
// (-p, -g, -n, -h, -V, -pg), long ones or any unambiguous prefix of them
// (--passos, --pass), "--" to end the options. The first unknown option, or
// a flag given a value (--passos=1), or --help or --version decides; failing
// those, any argument that is not an option is an error, as the program
// takes none.
CommandLine parse_command_line(int argc, const char* const* argv);

// What --version prints on standard output (--help prints
// console_texts::kUsage).
std::string_view version_text();

}  // namespace diofantina
