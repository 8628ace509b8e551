/*
 * Drives parse_command_line with tables of argument lists and compares the CommandLine it returns,
 * and the line write_usage_error makes of its error, with what each row expects. A row goes
 * through the same path in each table test: the program's name and a closing null are put around
 * its arguments, the result is parsed, said() turns an error into text, and shown() labels a
 * failure with the command line that caused it. Rows share no state, so their order is free. The
 * closing tests leave the parser aside and check the help and version texts themselves, for the
 * option names, the characters used and the line width.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "dialogue/command_line.h"
#include "expected_texts.h"
#include "in_memory.h"

namespace diofantina {
namespace {

using Action = CommandLine::Action;

// The line a command line's error gives on standard error; "" for none.
std::string said(const CommandLine& line) {
  // Answering "" for the other actions lets a table compare said(line) with its expected text in
  // each row: a run that should succeed expects "", and an error that should have come but did not
  // shows up as a missing text.
  if (line.action != CommandLine::Action::kError) {
    return "";
  }
  // A fresh output for each call, so the text returned belongs to this command line alone and
  // nothing gathers from row to row.
  testing::StringOutput err;
  // The error goes through the program's own writer, so the comparison covers the wording, the
  // argument quoted in it and the \xHH escapes as one string, whether the parser or the writer
  // makes them.
  write_usage_error(err, line.error);
  return err.out;
}

using testing::ambiguous_option;
using testing::argument_not_a_number;
using testing::argument_out_of_range;
using testing::incomplete_equation;
using testing::takes_no_value;
using testing::unknown_option;

// The rows of kCases fill this by position, so the order of the fields is part of the table: a new
// field belongs at the end, with a default, or each row must change.
struct Case {
  // Pointers to string literals, which live as long as the program; copying the vector into an
  // argv copies only the pointers.
  std::vector<const char*> args;  // after the program's name
  Action action;
  // A row that ends in help, version or an error leaves this {} even when flags came first: "-nh"
  // reads n before h, and the row makes no claim about naturais.
  Options options;                         // checked for kRun and kSolve
  // Compared in each row, not only for kError: the "" of the others says that no error text may
  // come out.
  std::string error;                       // checked for kError
  // Compared in each row as well, so the default {} is a claim too: "3 5 7 --help" must give kHelp
  // with no equations left in the result.
  std::vector<GivenEquation> equations{};  // checked for kSolve
};

const Options kPlain{};
// A designated initializer names the flags that are on and leaves the others at the defaults of
// Options. C++20 wants the names in the order of their declaration, so passos comes before geral
// and geral before naturais here and in the rows.
const Options kPassos{.passos = true};
const Options kGeral{.geral = true};
const Options kBoth{.passos = true, .geral = true};
const Options kNaturais{.naturais = true};

// The text an error names depends on the form typed. In a cluster, letters are taken one by one up
// to the bad one: "-gpq" accepts g and p and names "-q", and "-p=1" reads '=' as the next letter
// and names "-=". A long option is named whole when unknown or ambiguous, "--vers=2", but by its
// full name without the value when it is a flag given one: "--pass=1" names "--passos". Numbers
// follow C's prefixes: "010" is 8 and "0x1A" is 16 + 10 = 26.
const Case kCases[] = {
    {{}, Action::kRun, kPlain, ""},
    // Each flag, short, long and abbreviated.
    {{"-p"}, Action::kRun, kPassos, ""},
    {{"--passos"}, Action::kRun, kPassos, ""},
    {{"--pass"}, Action::kRun, kPassos, ""},
    {{"--p"}, Action::kRun, kPassos, ""},
    {{"-g"}, Action::kRun, kGeral, ""},
    {{"--geral"}, Action::kRun, kGeral, ""},
    {{"--g"}, Action::kRun, kGeral, ""},
    {{"-n"}, Action::kRun, kNaturais, ""},
    {{"--naturais"}, Action::kRun, kNaturais, ""},
    {{"--n"}, Action::kRun, kNaturais, ""},
    {{"-h"}, Action::kHelp, {}, ""},
    {{"--help"}, Action::kHelp, {}, ""},
    {{"--he"}, Action::kHelp, {}, ""},
    {{"-V"}, Action::kVersion, {}, ""},
    {{"--version"}, Action::kVersion, {}, ""},
    {{"--versi"}, Action::kVersion, {}, ""},
    // The start of two names, --versoes and --version, names neither.
    {{"--vers"}, Action::kError, {}, ambiguous_option("--vers")},
    {{"--v"}, Action::kError, {}, ambiguous_option("--v")},
    {{"--vers=2"}, Action::kError, {}, ambiguous_option("--vers=2")},
    // Together, in either order, and repeated.
    {{"-pg"}, Action::kRun, kBoth, ""},
    {{"-gp"}, Action::kRun, kBoth, ""},
    {{"-g", "--passos"}, Action::kRun, kBoth, ""},
    {{"-pp", "--passos"}, Action::kRun, kPassos, ""},
    {{"-pgn"}, Action::kRun, {.passos = true, .geral = true, .naturais = true}, ""},
    {{"-np"}, Action::kRun, {.passos = true, .naturais = true}, ""},
    {{"--nat", "-g"}, Action::kRun, {.geral = true, .naturais = true}, ""},
    {{"-nh"}, Action::kHelp, {}, ""},
    {{"-pgV"}, Action::kVersion, {}, ""},
    {{"-gh"}, Action::kHelp, {}, ""},
    // "--" ends the options, and is not itself an argument.
    {{"--"}, Action::kRun, kPlain, ""},
    {{"-p", "--"}, Action::kRun, kPassos, ""},
    {{"--", "-p"}, Action::kError, {}, argument_not_a_number("-p")},
    {{"--", "--help"}, Action::kError, {}, argument_not_a_number("--help")},
    {{"--", "--", "-g"}, Action::kError, {}, argument_not_a_number("--")},
    // A lone "-", an empty string and a word are arguments.
    {{"-"}, Action::kError, {}, argument_not_a_number("-")},
    {{""}, Action::kError, {}, argument_not_a_number("")},
    {{"foo"}, Action::kError, {}, argument_not_a_number("foo")},
    {{"foo", "-p"}, Action::kError, {}, argument_not_a_number("foo")},
    {{"-p", "foo", "-g"}, Action::kError, {}, argument_not_a_number("foo")},
    {{"-", "foo"}, Action::kError, {}, argument_not_a_number("-")},
    // Unknown options, named as typed: a letter alone, a long one whole.
    {{"-x"}, Action::kError, {}, unknown_option("-x")},
    {{"-v"}, Action::kError, {}, unknown_option("-v")},
    {{"-px"}, Action::kError, {}, unknown_option("-x")},
    {{"-gpq"}, Action::kError, {}, unknown_option("-q")},
    {{"-p=1"}, Action::kError, {}, unknown_option("-=")},
    {{"--xyz"}, Action::kError, {}, unknown_option("--xyz")},
    {{"--xyz=1"}, Action::kError, {}, unknown_option("--xyz=1")},
    {{"--passoss"}, Action::kError, {}, unknown_option("--passoss")},
    {{"--Passos"}, Action::kError, {}, unknown_option("--Passos")},
    {{"---passos"}, Action::kError, {}, unknown_option("---passos")},
    {{"--=1"}, Action::kError, {}, unknown_option("--=1")},
    // A character of a cluster is named whole, whatever its UTF-8 size, and
    // a '-' alone; a byte that begins no whole character, as \xHH.
    {{"-p-"}, Action::kError, {}, unknown_option("-")},
    {{"-g-p"}, Action::kError, {}, unknown_option("-")},
    {{"-\xc3\xa7"}, Action::kError, {}, unknown_option("-\xc3\xa7")},
    {{"-p\xc3\xa7"}, Action::kError, {}, unknown_option("-\xc3\xa7")},
    {{"-\xc3\xa7p"}, Action::kError, {}, unknown_option("-\xc3\xa7")},
    {{"-\xc3\xa7\xc3\xa7"}, Action::kError, {}, unknown_option("-\xc3\xa7")},
    {{"-\xe2\x82\xac"}, Action::kError, {}, unknown_option("-\xe2\x82\xac")},
    {{"-\xf0\x9f\x98\x80"}, Action::kError, {}, unknown_option("-\xf0\x9f\x98\x80")},
    {{"-\xc3"}, Action::kError, {}, unknown_option("-\\xC3")},
    {{"-\xc3"
      "x"},
     Action::kError,
     {},
     unknown_option("-\\xC3")},
    {{"-\xe2\x82"}, Action::kError, {}, unknown_option("-\\xE2")},
    {{"-\xf0\x9f\x98"
      "p"},
     Action::kError,
     {},
     unknown_option("-\\xF0")},
    {{"-\xa7"}, Action::kError, {}, unknown_option("-\\xA7")},
    {{"-p\xa7\xc3\xa7"}, Action::kError, {}, unknown_option("-\\xA7")},
    {{"-\xc0\x80"}, Action::kError, {}, unknown_option("-\\xC0")},
    {{"-\xf5\x80\x80\x80"}, Action::kError, {}, unknown_option("-\\xF5")},
    {{"-\xff"}, Action::kError, {}, unknown_option("-\\xFF")},
    {{"--\xc3\xa7"}, Action::kError, {}, unknown_option("--\xc3\xa7")},
    {{"--p\xc3\xa7"}, Action::kError, {}, unknown_option("--p\xc3\xa7")},
    {{"\xc3\xa7"}, Action::kError, {}, argument_not_a_number("\xc3\xa7")},
    {{"-p", "\xc3\xa7"}, Action::kError, {}, argument_not_a_number("\xc3\xa7")},
    // A value given to a flag, which takes none: named in full.
    {{"--passos=1"}, Action::kError, {}, takes_no_value("--passos")},
    {{"--pass=1"}, Action::kError, {}, takes_no_value("--passos")},
    {{"--g="}, Action::kError, {}, takes_no_value("--geral")},
    {{"--na=sim"}, Action::kError, {}, takes_no_value("--naturais")},
    {{"--help=x"}, Action::kError, {}, takes_no_value("--help")},
    {{"--versi=2"}, Action::kError, {}, takes_no_value("--version")},
    // The first error, --help or --version decides; an argument only counts
    // when none of them came.
    {{"--help", "--bogus"}, Action::kHelp, {}, ""},
    {{"--bogus", "--help"}, Action::kError, {}, unknown_option("--bogus")},
    {{"-Vx"}, Action::kVersion, {}, ""},
    {{"-xV"}, Action::kError, {}, unknown_option("-x")},
    {{"-hV"}, Action::kHelp, {}, ""},
    {{"--version", "-h"}, Action::kVersion, {}, ""},
    {{"-x", "--passos=1"}, Action::kError, {}, unknown_option("-x")},
    {{"--passos=1", "-x"}, Action::kError, {}, takes_no_value("--passos")},
    {{"foo", "--help"}, Action::kHelp, {}, ""},
    {{"foo", "-V"}, Action::kVersion, {}, ""},
    {{"foo", "--bogus"}, Action::kError, {}, unknown_option("--bogus")},
    {{"foo", "-px"}, Action::kError, {}, unknown_option("-x")},
    {{"--", "foo", "-x"}, Action::kError, {}, argument_not_a_number("foo")},
    // Equations: a number begins with a digit, or a sign and a digit, and
    // options may come between them.
    {{"3", "5", "7"}, Action::kSolve, kPlain, "", {{3, 5, 7}}},
    {{"-2", "4", "-6"}, Action::kSolve, kPlain, "", {{-2, 4, -6}}},
    {{"+2", "0x1A", "010"}, Action::kSolve, kPlain, "", {{2, 26, 8}}},
    {{"-p", "3", "5", "7", "4", "6", "10"}, Action::kSolve, kPassos, "", {{3, 5, 7}, {4, 6, 10}}},
    {{"3", "-g", "5", "7", "-p"}, Action::kSolve, kBoth, "", {{3, 5, 7}}},
    {{"--", "-2", "-4", "-6"}, Action::kSolve, kPlain, "", {{-2, -4, -6}}},
    {{"-2147483648", "2147483647", "0"},
     Action::kSolve,
     kPlain,
     "",
     {{-2147483647 - 1, 2147483647, 0}}},
    {{"3", "5", "7", "--help"}, Action::kHelp, {}, ""},
    // Not whole numbers: named, the first of them, before any count.
    {{"3", "5", "x"}, Action::kError, {}, argument_not_a_number("x")},
    {{"-08", "1", "1"}, Action::kError, {}, argument_not_a_number("-08")},
    {{"-1e3", "1", "1"}, Action::kError, {}, argument_not_a_number("-1e3")},
    {{"1o", "1"}, Action::kError, {}, argument_not_a_number("1o")},
    {{"3 5", "7", "1"}, Action::kError, {}, argument_not_a_number("3 5")},
    {{"--", " 3", "5", "7"}, Action::kError, {}, argument_not_a_number(" 3")},
    {{"3", "5", "x", "y"}, Action::kError, {}, argument_not_a_number("x")},
    {{"99999999999", "1", "1"}, Action::kError, {}, argument_out_of_range("99999999999")},
    {{"1", "1", "-2147483649"}, Action::kError, {}, argument_out_of_range("-2147483649")},
    // A count that is not a multiple of three: the incomplete last group.
    {{"3"}, Action::kError, {}, incomplete_equation("3")},
    {{"3", "5"}, Action::kError, {}, incomplete_equation("3 5")},
    {{"3", "5", "7", "4", "-p", "6"}, Action::kError, {}, incomplete_equation("4 6")},
    {{"3", "5", "7", "4"}, Action::kError, {}, incomplete_equation("4")},
    // Nothing the terminal would act on: control characters, C1 ones as
    // UTF-8 writes them, and bytes that begin no character, as \xHH.
    {{"--\x1b]0;T\x07"}, Action::kError, {}, unknown_option("--\\x1B]0;T\\x07")},
    {{"-\x01"}, Action::kError, {}, unknown_option("-\\x01")},
    {{"-p\x7f"}, Action::kError, {}, unknown_option("-\\x7F")},
    {{"--a\x1b[2Jb"}, Action::kError, {}, unknown_option("--a\\x1B[2Jb")},
    {{"\x1b[2J"}, Action::kError, {}, argument_not_a_number("\\x1B[2J")},
    {{"x\xc2\x85y"}, Action::kError, {}, argument_not_a_number("x\\xC2\\x85y")},
    {{"x\xc2\xa0y"}, Action::kError, {}, argument_not_a_number("x\xc2\xa0y")},
    {{"\xff\xc3\xa7"}, Action::kError, {}, argument_not_a_number("\\xFF\xc3\xa7")},
};

// Takes the arguments as a row holds them, without the program's name or the closing null: the
// name is added here, and a null pointer could not be appended to a string.
std::string shown(const std::vector<const char*>& args) {
  std::string s = "diofantina";
  for (const char* arg : args) {
    // The quotes keep the arguments apart in the message: '3 5' is one argument and '3' '5' are
    // two, and an empty one still shows, as ''.
    s += " '";
    s += arg;
    s += "'";
  }
  return s;
}

// The checks are EXPECT, not ASSERT, so one failing row does not hide those after it.
TEST(ParseCommandLine, ParsesInOrderAndTheFirstDecidingOptionWins) {
  for (const Case& c : kCases) {
    std::vector<const char*> argv = {"diofantina"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // C ends argv with a null pointer at argv[argc]; the parser gets the same shape here as from
    // main.
    argv.push_back(nullptr);
    // The null is in the array but not in the count: for the row {"-p"} the vector holds three
    // pointers and argc is 2.
    const CommandLine line = parse_command_line(static_cast<int>(argv.size() - 1), argv.data());
    EXPECT_EQ(line.action, c.action) << shown(c.args);
    // Only a run or a solution uses the flags; for the other actions the row's options are a
    // placeholder, not an expectation.
    if (c.action == Action::kRun || c.action == Action::kSolve) {
      EXPECT_EQ(line.options.passos, c.options.passos) << shown(c.args);
      EXPECT_EQ(line.options.geral, c.options.geral) << shown(c.args);
      EXPECT_EQ(line.options.naturais, c.options.naturais) << shown(c.args);
    }
    // Compared with == inside EXPECT_TRUE, so a failure shows the command line but not the two
    // lists.
    EXPECT_TRUE(line.equations == c.equations) << shown(c.args);
    EXPECT_EQ(said(line), c.error) << shown(c.args);
  }
}

// Takes the vector by value, so the name and the null go into a copy and the caller's row stays
// fit for shown(). That copy ends with the call while the literals it points to remain: a
// CommandLine may refer to the characters of an argument after this returns, but not to the argv
// array.
CommandLine parsed(std::vector<const char*> args) {
  args.insert(args.begin(), "diofantina");
  args.push_back(nullptr);
  return parse_command_line(static_cast<int>(args.size() - 1), args.data());
}

// --treino, --lista N and --semente N: a round of practice or a worksheet,
// drawn from the seed given or from the clock.
TEST(ParseCommandLine, PracticeAndWorksheetsTakeASeedAndACount) {
  // seeded is apart from seed because 0 is a seed like another: "--semente 0" expects true and 0,
  // no --semente expects false and 0. The largest seed in the table, 18446744073709551615, is
  // UINT64_MAX, which a signed 64-bit type could not hold.
  const struct {
    std::vector<const char*> args;
    Action action;
    bool seeded;
    std::uint64_t seed;
    // The value of --lista, and 0 where none was given. It is compared for errors too: in the row
    // that fails at the ambiguous "--vers", --lista 1 was already read, so 1 is expected.
    int count;
    // One version and plain text are what a worksheet gets when its options say nothing, so rows
    // that do not ask for more leave these two out.
    int versions = 1;
    Format format = Format::kText;
  } cases[] = {
      {{"--treino"}, Action::kPractice, false, 0, 0},
      {{"--treino", "--semente", "7"}, Action::kPractice, true, 7, 0},
      {{"--semente=7", "--treino"}, Action::kPractice, true, 7, 0},
      {{"--sem", "18446744073709551615", "--tre"}, Action::kPractice, true, UINT64_MAX, 0},
      {{"--lista", "5"}, Action::kWorksheet, false, 0, 5},
      {{"--lista=100", "--semente", "0", "-n"}, Action::kWorksheet, true, 0, 100},
      {{"-pge", "--lista", "3"}, Action::kWorksheet, false, 0, 3},
      {{"-e"}, Action::kRun, false, 0, 0},
      {{"--lista", "10", "--versoes", "3"}, Action::kWorksheet, false, 0, 10, 3},
      {{"--versoes=40", "--lista=2"}, Action::kWorksheet, false, 0, 2, 40},
      {{"--lista", "10", "--versoes", "1"}, Action::kWorksheet, false, 0, 10, 1},
      {{"--lista", "1", "--formato", "moodle"},
       Action::kWorksheet,
       false,
       0,
       1,
       1,
       Format::kMoodle},
      {{"--lista", "1", "--form=latex", "--vers", "2"}, Action::kError, false, 0, 1, 1},
      {{"--lista", "1", "--form=latex", "--versoe", "2"},
       Action::kWorksheet,
       false,
       0,
       1,
       2,
       Format::kLatex},
      {{"--formato", "texto", "--lista", "4"}, Action::kWorksheet, false, 0, 4},
  };
  for (const auto& c : cases) {
    const CommandLine line = parsed(c.args);
    // The error text is added to the message, so a row refused by surprise tells why and not only
    // that the action differs.
    EXPECT_EQ(line.action, c.action) << shown(c.args) << ": " << said(line);
    EXPECT_EQ(line.seeded, c.seeded) << shown(c.args);
    EXPECT_EQ(line.seed, c.seed) << shown(c.args);
    EXPECT_EQ(line.worksheet, c.count) << shown(c.args);
    // Versions and format are compared only for worksheets; the values in the practice, run and
    // error rows are not looked at.
    if (line.action == Action::kWorksheet) {
      EXPECT_EQ(line.versions, c.versions) << shown(c.args);
      EXPECT_EQ(line.format, c.format) << shown(c.args);
    }
  }
  // The tables never compare explicar, though some rows pass -e; these two lines check that the
  // flag is set, within a cluster and by its long name.
  EXPECT_TRUE(parsed({"-pe"}).options.explicar);
  EXPECT_TRUE(parsed({"--explicar"}).options.explicar);
  // Builds the whole line from the text inside the quotes and the reason after them. The reason
  // brings its own leading space, and a value goes in with the option: "versoes 0" and " precisa
  // de um numero de 1 a 40" give "a opcao '--versoes 0' precisa de um numero de 1 a 40".
  const auto wrong = [](std::string_view option, std::string_view why) {
    return "diofantina: a opcao '--" + std::string(option) + "'" + std::string(why) +
           "; veja 'diofantina --help'\n";
  };
  // Limits are tried one step outside: 0 and 101 for 1 to 100, 0 and 41 for 1 to 40, and
  // 18446744073709551616, which is UINT64_MAX + 1. An option that needs a value takes the next
  // argument even when it starts with '-': "--semente -1" complains of the value, not of an
  // unknown option "-1". Some rows break a rule between options, and the text then fixes which of
  // the two is named: "--lista 5 --treino" names lista.
  const std::pair<std::vector<const char*>, std::string> errors[] = {
      {{"--lista", "0"}, wrong("lista", " precisa de um numero de 1 a 100")},
      {{"--lista", "101"}, wrong("lista", " precisa de um numero de 1 a 100")},
      {{"--lista=x"}, wrong("lista", " precisa de um numero de 1 a 100")},
      {{"--lista"}, wrong("lista", " precisa de um valor")},
      {{"--treino", "--semente"}, wrong("semente", " precisa de um valor")},
      {{"--treino", "--semente", "-1"},
       wrong("semente", " precisa de um inteiro de 0 a 18446744073709551615")},
      {{"--treino", "--semente", "18446744073709551616"},
       wrong("semente", " precisa de um inteiro de 0 a 18446744073709551615")},
      {{"--semente", "7"}, wrong("semente", " so vale com --treino ou --lista")},
      {{"--treino", "--semente", "7", "3", "5", "7"},
       wrong("semente", " nao vale com equacoes na linha de comando")},
      {{"--treino", "3", "5", "7", "--semente=1"},
       wrong("semente", " nao vale com equacoes na linha de comando")},
      {{"--lista", "5", "3", "5", "7"},
       wrong("lista", " nao vale com equacoes na linha de comando")},
      {{"--lista", "5", "--treino"}, wrong("lista", " nao vale com --treino")},
      {{"--treino=1"}, wrong("treino", " nao aceita argumento")},
      // The versions and the format: a value out of range named as given.
      {{"--lista", "5", "--versoes", "0"}, wrong("versoes 0", " precisa de um numero de 1 a 40")},
      {{"--lista", "5", "--versoes", "41"}, wrong("versoes 41", " precisa de um numero de 1 a 40")},
      {{"--lista", "5", "--versoes=x"}, wrong("versoes x", " precisa de um numero de 1 a 40")},
      {{"--lista", "5", "--versoes"}, wrong("versoes", " precisa de um valor")},
      {{"--versoes", "3"}, wrong("versoes", " so vale com --lista")},
      {{"--versoes", "3", "3", "5", "7"}, wrong("versoes", " so vale com --lista")},
      {{"--treino", "--versoes", "3"}, wrong("versoes", " nao vale com --treino")},
      {{"--lista", "5", "--formato", "pdf"},
       wrong("formato pdf", " precisa de texto, moodle ou latex")},
      {{"--lista", "5", "--formato", "Moodle"},
       wrong("formato Moodle", " precisa de texto, moodle ou latex")},
      {{"--lista", "5", "--formato="}, wrong("formato", " precisa de texto, moodle ou latex")},
      {{"--formato", "moodle"}, wrong("formato", " so vale com --lista")},
      {{"--treino", "--formato", "latex"}, wrong("formato", " nao vale com --treino")},
      // A round asks for its own answers; a worksheet's key takes the options.
      {{"--treino", "-e"}, wrong("explicar", " nao vale com --treino")},
      {{"-pg", "--treino"}, wrong("passos", " nao vale com --treino")},
      {{"--treino", "--nat"}, wrong("naturais", " nao vale com --treino")},
  };
  for (const auto& [args, error] : errors) {
    // Comparing the text is enough to check the action too, since said() gives "" for anything but
    // an error and no text expected here is empty.
    EXPECT_EQ(said(parsed(args)), error) << shown(args);
  }
}

// --treino with equations: the student's own, posed in the order given,
// each with a and b not 0; the rest as equations on the command line are.
TEST(ParseCommandLine, PracticeOnTheEquationsGiven) {
  // A round asks only that a and b differ from 0. c may be 0, as in 3 5 0, and the equation need
  // not have a solution: in 4 6 7 the gcd 2 does not divide 7, and it is still accepted.
  const struct {
    std::vector<const char*> args;
    std::vector<GivenEquation> equations;
  } rounds[] = {
      {{"--treino", "62", "11", "788"}, {{62, 11, 788}}},
      {{"--treino", "--", "62", "11", "788", "4", "6", "7", "-3", "5", "7"},
       {{62, 11, 788}, {4, 6, 7}, {-3, 5, 7}}},
      {{"62", "11", "788", "--tre"}, {{62, 11, 788}}},
      {{"--treino", "--", "-2147483648", "2147483647", "-2147483648"},
       {{INT32_MIN, INT32_MAX, INT32_MIN}}},
      {{"--treino", "3", "5", "0"}, {{3, 5, 0}}},
  };
  for (const auto& c : rounds) {
    const CommandLine line = parsed(c.args);
    EXPECT_EQ(line.action, Action::kPractice) << shown(c.args) << ": " << said(line);
    EXPECT_TRUE(line.equations == c.equations) << shown(c.args);
    // Equations given by hand need no drawing, and no row passes --semente, so the seed must stay
    // marked as not given.
    EXPECT_FALSE(line.seeded) << shown(c.args);
  }
  // Unlike the helper for option errors, this wraps any sentence, since these errors speak of an
  // equation or an argument and not always of an option.
  const auto error = [](std::string_view what) {
    return "diofantina: " + std::string(what) + "; veja 'diofantina --help'\n";
  };
  // The equation at fault is the first with a or b equal to 0, quoted as typed: after the good 3 5
  // 7, "4 0x0 1" is named with its 0x0, and the 0 0 0 behind it is not reached. The last row is
  // INT32_MAX + 1, the first value above the range.
  const std::pair<std::vector<const char*>, std::string> errors[] = {
      {{"--treino", "0", "5", "15"}, error("--treino pede a e b diferentes de zero: '0 5 15'")},
      {{"--treino", "3", "5", "7", "4", "0x0", "1", "0", "0", "0"},
       error("--treino pede a e b diferentes de zero: '4 0x0 1'")},
      {{"--treino", "3", "5"},
       error("a ultima equacao, '3 5', esta incompleta: sao tres numeros por equacao, a b c")},
      {{"--treino", "3", "5", "x"}, error("o argumento 'x' nao e um numero inteiro")},
      {{"--treino", "3", "5", "2147483648"},
       error("o argumento '2147483648' esta fora do intervalo de -2147483648 a 2147483647")},
  };
  for (const auto& [args, expected] : errors) {
    EXPECT_EQ(said(parsed(args)), expected) << shown(args);
    // An error hands over no equations at all, not even those before the bad one: in the second
    // row 3 5 7 is valid by itself and must still be gone.
    EXPECT_TRUE(parsed(args).equations.empty()) << shown(args);
  }
}

// With argc 0, argv[0] is already the closing null and argv[1] lies past the array, so a parser
// that skips the program's name without looking at argc would read out of bounds.
TEST(ParseCommandLine, NoArgumentVectorAtAllIsAPlainRun) {
  // A program may be started with argc 0 and argv holding only the null.
  const char* const argv[] = {nullptr};
  const CommandLine line = parse_command_line(0, argv);
  EXPECT_EQ(line.action, Action::kRun);
}

// The usage names every option in both forms.
TEST(HelpText, NamesEveryOptionInBothForms) {
  const std::string_view help = console_texts::kUsage;
  // The list is kept by hand, so a new option is checked only once it is added here. The strings
  // must match the usage to the letter, with the comma and the space between the two forms, and
  // with the letter that stands for a value, as in "--lista N".
  for (const char* option :
       {"-p, --passos", "-g, --geral", "-n, --naturais", "-e, --explicar", "--treino", "--lista N",
        "--semente N", "--versoes K", "--formato F", "-h, --help", "-V, --version"}) {
    EXPECT_NE(help.find(option), std::string_view::npos) << option;
  }
}

// What --help and --version print is plain ASCII, in lines that fit an
// 80-column terminal, and ends with a line feed.
TEST(HelpAndVersionText, PlainAsciiWithin80ColumnsEndingTheLine) {
  // Kept in a named string because the table below holds only a view of it; a view of a temporary
  // would dangle by the time the loop reads it.
  const std::string version = testing::version_text(DIOFANTINA_VERSION);
  const std::pair<const char*, std::string_view> texts[] = {
      {"--help", console_texts::kUsage},
      {"--version", version},
  };
  for (const auto& [what, text] : texts) {
    // Counts the characters since the last line feed. One byte is one column only because the text
    // is ASCII, which the same loop checks.
    std::size_t column = 0;
    for (const char ch : text) {
      // A tab or a carriage return fails as well, not only bytes above '~'. Where char is signed
      // such bytes are negative and fail the lower bound, and where it is unsigned they fail the
      // upper one. The cast prints the code, as the character itself might not be visible.
      EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~')) << what << ": " << static_cast<int>(ch);
      // The line feed takes no column: "ab\nc" counts 1, 2, 0, 1, so a line of exactly 80
      // characters still passes.
      column = ch == '\n' ? 0 : column + 1;
      EXPECT_LE(column, 80U) << what;
    }
    // This also catches an empty text, which the loop above would pass without checking anything.
    EXPECT_TRUE(text.ends_with('\n')) << what;
  }
}

}  // namespace
}  // namespace diofantina
