// The command line of every front end: GNU-style options, parsed by hand
// so that it reads the same with every C runtime, and the equations given
// on it, into one value. Parsing is pure: it prints nothing, and the front
// end says what it found.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "io/io.h"
#include "io/texts.h"

namespace diofantina {

// The most exercises a worksheet (--lista N) has, and the most versions of
// it (--versoes K).
inline constexpr int kLargestWorksheet = 100;
inline constexpr int kLargestVersions = 40;

// How a worksheet is written (--formato): the console's plain text, a quiz
// for Moodle's XML import, or a LaTeX document.
enum class Format { kText, kMoodle, kLatex };

// A wrong command line, said on standard error: kErrorStart, `what`, then
// the argument or option quoted (`dashes` and `name`, and `more` and
// `third` each after a blank: an equation's other numbers), then `after`.
struct UsageError {
  std::string_view what{};
  std::string_view dashes{};
  std::string_view name{};
  std::string_view more{};
  std::string_view third{};
  std::string_view after{};
};

// An equation given on the command line: A B C, for a.X + b.Y = c.
struct GivenEquation {
  int a = 0;
  int b = 0;
  int c = 0;

  friend bool operator==(const GivenEquation&, const GivenEquation&) = default;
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
  Options options;                       // the flags seen before the action was decided
  std::vector<GivenEquation> equations;  // for kSolve and kPractice, in the order given
  bool practice = false;                 // --treino seen
  int worksheet = 0;                     // --lista's count, 0 for none
  int versions = 1;                      // --versoes's count
  Format format = Format::kText;         // --formato's
  bool seeded = false;                   // whether --semente gave the seed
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
// operands that is not a multiple of three, is an error. With --treino the
// equations are the round's, each with a and b not 0, and no --semente.
// --versoes and --formato go with --lista alone.
CommandLine parse_command_line(int argc, const char* const* argv);

// Writes the line for standard error of a kError command line, ending in
// `end`: the pointer to --help, or on the page, where there is no help to
// ask for, the line feed alone. An argument is shown as typed, but for
// control characters and bytes that are not UTF-8, which are shown as
// \xHH: a terminal never receives them.
void write_usage_error(TextOutput& err, const UsageError& error,
                       std::string_view end = texts::kSeeHelp);

}  // namespace diofantina
