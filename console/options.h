// The command line: GNU-style options, parsed by hand so that it reads the
// same with every C runtime, and the equations given on it. Parsing prints
// nothing; main says what it found.
#pragma once

#include <cstdint>
#include <string_view>

#include "dialogue/io.h"

namespace diofantina {

// A wrong command line, said on standard error: kErrorStart, `what`, then
// the argument or option quoted (`dashes` and `name`, and `more` after a
// blank: the incomplete last equation's two numbers), then `after`.
struct UsageError {
  std::string_view what{};
  std::string_view dashes{};
  std::string_view name{};
  std::string_view more{};
  std::string_view after{};
};

struct CommandLine {
  enum class Action {
    kRun,        // the dialogue
    kSolve,      // the equations given on the command line
    kPractice,   // --treino
    kWorksheet,  // --lista N
    kHelp,
    kVersion,
    kError,
  };
  Action action = Action::kRun;
  Options options;        // the flags seen before the action was decided
  int equations = 0;      // for kSolve: how many, each three of the operands in turn
  bool practice = false;  // --treino seen
  int worksheet = 0;      // --lista's count, 0 for none
  bool seeded = false;    // whether --semente gave the seed
  std::uint64_t seed = 0;
  UsageError error;  // for kError
};

// Reads argv[1] to argv[argc - 1] in order: short flags, alone or together
// (-p, -g, -n, -h, -V, -pg), long ones or any unambiguous prefix of them
// (--passos, --pass), "--" to end the options, and operands: the numbers a,
// b and c of each equation. An argument that begins with a digit, or with a
// sign and a digit, is an operand (-2 is a number, not an option), and so is
// every argument after "--". The first unknown option, or a flag given a
// value (--passos=1), or --help or --version decides; failing those, the
// first operand that is not a whole number of 32 bits, then a count of
// operands that is not a multiple of three, is an error.
CommandLine parse_command_line(int argc, const char* const* argv);

// Calls f(a, b, c) for each equation of a command line that parse_command_line
// found to be kSolve, in order.
template <typename F>
void for_each_equation(int argc, const char* const* argv, F f);

// The operand's number, for an operand parse_command_line accepted.
int operand_value(std::string_view operand);

// Writes the line for standard error of a kError command line. An argument
// is shown as typed, but for control characters and bytes that are not
// UTF-8, which are shown as \xHH: a terminal never receives them.
void write_usage_error(TextOutput& err, const UsageError& error);

// What --version prints on standard output (--help prints
// console_texts::kUsage).
std::string_view version_text();

// ---- Inline ------------------------------------------------------------

// Whether argv[i] is an operand, given whether "--" came before it.
bool is_operand(std::string_view arg, bool options_ended);

template <typename F>
void for_each_equation(int argc, const char* const* argv, F f) {
  int values[3];
  int held = 0;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
    } else if (is_operand(arg, options_ended)) {
      values[held++] = operand_value(arg);
      if (held == 3) {
        f(values[0], values[1], values[2]);
        held = 0;
      }
    }
  }
}

}  // namespace diofantina
