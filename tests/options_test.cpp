#include "console/options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/texts.h"
#include "expected_texts.h"

namespace diofantina {
namespace {

using Action = CommandLine::Action;

std::string joined(const std::array<std::string_view, 8>& pieces) {
  std::string s;
  for (const std::string_view piece : pieces) {
    s += piece;
  }
  return s;
}

using testing::takes_no_value;
using testing::unexpected_argument;
using testing::unknown_option;

struct Case {
  std::vector<const char*> args;  // after the program's name
  Action action;
  Options options;    // checked for kRun
  std::string error;  // checked for kError
};

const Options kPlain{};
const Options kPassos{.passos = true};
const Options kGeral{.geral = true};
const Options kBoth{.passos = true, .geral = true};
const Options kNaturais{.naturais = true};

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
    {{"--vers"}, Action::kVersion, {}, ""},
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
    {{"--", "-p"}, Action::kError, {}, unexpected_argument("-p")},
    {{"--", "--help"}, Action::kError, {}, unexpected_argument("--help")},
    {{"--", "--", "-g"}, Action::kError, {}, unexpected_argument("--")},
    // A lone "-", an empty string and a word are arguments.
    {{"-"}, Action::kError, {}, unexpected_argument("-")},
    {{""}, Action::kError, {}, unexpected_argument("")},
    {{"foo"}, Action::kError, {}, unexpected_argument("foo")},
    {{"foo", "-p"}, Action::kError, {}, unexpected_argument("foo")},
    {{"-p", "foo", "-g"}, Action::kError, {}, unexpected_argument("foo")},
    {{"-", "foo"}, Action::kError, {}, unexpected_argument("-")},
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
    {{"\xc3\xa7"}, Action::kError, {}, unexpected_argument("\xc3\xa7")},
    {{"-p", "\xc3\xa7"}, Action::kError, {}, unexpected_argument("\xc3\xa7")},
    // A value given to a flag, which takes none: named in full.
    {{"--passos=1"}, Action::kError, {}, takes_no_value("--passos")},
    {{"--pass=1"}, Action::kError, {}, takes_no_value("--passos")},
    {{"--g="}, Action::kError, {}, takes_no_value("--geral")},
    {{"--na=sim"}, Action::kError, {}, takes_no_value("--naturais")},
    {{"--help=x"}, Action::kError, {}, takes_no_value("--help")},
    {{"--vers=2"}, Action::kError, {}, takes_no_value("--version")},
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
    {{"--", "foo", "-x"}, Action::kError, {}, unexpected_argument("foo")},
};

std::string shown(const std::vector<const char*>& args) {
  std::string s = "diofantina";
  for (const char* arg : args) {
    s += " '";
    s += arg;
    s += "'";
  }
  return s;
}

TEST(ParseCommandLine, ParsesInOrderAndTheFirstDecidingOptionWins) {
  for (const Case& c : kCases) {
    std::vector<const char*> argv = {"diofantina"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    argv.push_back(nullptr);
    const CommandLine line = parse_command_line(static_cast<int>(argv.size() - 1), argv.data());
    EXPECT_EQ(line.action, c.action) << shown(c.args);
    if (c.action == Action::kRun) {
      EXPECT_EQ(line.options.passos, c.options.passos) << shown(c.args);
      EXPECT_EQ(line.options.geral, c.options.geral) << shown(c.args);
      EXPECT_EQ(line.options.naturais, c.options.naturais) << shown(c.args);
    }
    EXPECT_EQ(joined(line.error), c.error) << shown(c.args);
  }
}

TEST(ParseCommandLine, NoArgumentVectorAtAllIsAPlainRun) {
  // A program may be started with argc 0 and argv holding only the null.
  const char* const argv[] = {nullptr};
  const CommandLine line = parse_command_line(0, argv);
  EXPECT_EQ(line.action, Action::kRun);
  EXPECT_EQ(joined(line.error), "");
}

// The usage names every option in both forms.
TEST(HelpText, NamesEveryOptionInBothForms) {
  const std::string_view help = console_texts::kUsage;
  for (const char* option :
       {"-p, --passos", "-g, --geral", "-n, --naturais", "-h, --help", "-V, --version"}) {
    EXPECT_NE(help.find(option), std::string_view::npos) << option;
  }
}

// What --help and --version print is plain ASCII, in lines that fit an
// 80-column terminal, and ends with a line feed.
TEST(HelpAndVersionText, PlainAsciiWithin80ColumnsEndingTheLine) {
  const std::pair<const char*, std::string_view> texts[] = {
      {"--help", console_texts::kUsage},
      {"--version", version_text()},
  };
  for (const auto& [what, text] : texts) {
    std::size_t column = 0;
    for (const char ch : text) {
      EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~')) << what << ": " << static_cast<int>(ch);
      column = ch == '\n' ? 0 : column + 1;
      EXPECT_LE(column, 80U) << what;
    }
    EXPECT_TRUE(text.ends_with('\n')) << what;
  }
}

}  // namespace
}  // namespace diofantina
