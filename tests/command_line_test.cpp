// The program's command line, on the built program with no console: what
// each kind of command line prints, where, and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_texts.h"
#include "program.h"

namespace diofantina::testing {
namespace {

const std::string kVersion = version_text(DIOFANTINA_VERSION);

// A run of the dialogue on 4 6 10 (d = 2), up to the verdict.
const std::string kPlain = cycle(family("-5 + 6t", "5 - 4t"));
const std::string kGeneral = cycle(family("-5 + 3t", "5 - 2t"));
// With the steps: what comes before them, and one of them.
const std::string kPlainSteps = prompts() + family("-5 + 6t", "5 - 4t") + "\nEuclides estendido";
const std::string kGeneralSteps = prompts() + family("-5 + 3t", "5 - 2t") + "\nEuclides estendido";
const char* const kBezout = "\n4*(-1) + 6*1 = 2\n";
const char* const kStepOfX = "\nb/d = 6 / 2 = 3\n";

struct Case {
  std::vector<std::string> args;
  const char* input;
  std::string out;  // exact, or with `step` how it begins
  std::string err;  // exact
  int status;
  const char* step = nullptr;  // a line that stdout holds, and its line feeds
};

const Case kCases[] = {
    {{"--help"}, "3 5 7\n", kUsage, "", 0},
    {{"-h"}, "", kUsage, "", 0},
    {{"--he", "--bogus"}, "3 5 7\n", kUsage, "", 0},
    {{"foo", "-h"}, "3 5 7\n", kUsage, "", 0},
    {{"--version"}, "3 5 7\n", kVersion, "", 0},
    {{"-pgV"}, "", kVersion, "", 0},
    {{"--vers"}, "", kVersion, "", 0},
    {{}, "4 6 10\n", kPlain, "", 0},
    {{"--"}, "4 6 10\n", kPlain, "", 0},
    {{"--geral"}, "4 6 10\n", kGeneral, "", 0},
    {{"-g", "--"}, "4 6 10\n", kGeneral, "", 0},
    {{"--ger"}, "4 6 10\n", kGeneral, "", 0},
    {{"-p"}, "4 6 10\n", kPlainSteps, "", 0, kBezout},
    {{"--passos"}, "4 6 10\n", kPlainSteps, "", 0, kBezout},
    {{"-pg"}, "4 6 10\n", kGeneralSteps, "", 0, kStepOfX},
    {{"-g", "-p"}, "4 6 10\n", kGeneralSteps, "", 0, kStepOfX},
    {{"--xyz=1"}, "3 5 7\n", "", unknown_option("--xyz=1"), 2},
    {{"-px"}, "3 5 7\n", "", unknown_option("-x"), 2},
    {{"--bogus", "--help"}, "3 5 7\n", "", unknown_option("--bogus"), 2},
    {{"--pass=1"}, "3 5 7\n", "", takes_no_value("--passos"), 2},
    {{"-p", "foo"}, "3 5 7\n", "", unexpected_argument("foo"), 2},
    {{"--", "-p"}, "", "", unexpected_argument("-p"), 2},
    {{"-"}, "3 5 7\n", "", unexpected_argument("-"), 2},
    // The offending character whole: a '-' alone, a c-cedilla's two bytes.
    {{"-p-"}, "3 5 7\n", "", unknown_option("-"), 2},
    {{"-\xc3\xa7"}, "3 5 7\n", "", unknown_option("-\xc3\xa7"), 2},
    {{"-p\xc3\xa7"}, "3 5 7\n", "", unknown_option("-\xc3\xa7"), 2},
    {{"-\xa7"}, "3 5 7\n", "", unknown_option("-\\xA7"), 2},
    {{"--\xc3\xa7"}, "3 5 7\n", "", unknown_option("--\xc3\xa7"), 2},
    {{"\xc3\xa7"}, "3 5 7\n", "", unexpected_argument("\xc3\xa7"), 2},
};

std::string shown(const std::vector<std::string>& args) {
  std::string s = "diofantina";
  for (const std::string& arg : args) {
    s += " '" + arg + "'";
  }
  return s;
}

TEST(CommandLine, EachKindOfLinePrintsItsTextWhereItBelongsWithItsStatus) {
  for (const Case& c : kCases) {
    const Finished f = run_batch(c.input, c.args);
    if (c.step != nullptr) {
      EXPECT_TRUE(f.out.starts_with(c.out)) << shown(c.args) << ": " << f.out;
      EXPECT_NE(f.out.find(c.step), std::string::npos) << shown(c.args) << ": " << f.out;
    } else {
      EXPECT_EQ(f.out, c.out) << shown(c.args);
    }
    EXPECT_EQ(f.err, c.err) << shown(c.args);
    EXPECT_EQ(f.status, c.status) << shown(c.args);
  }
}

TEST(CommandLine, HelpOrVersionThatCannotBeWrittenSaysWhyAndFails) {
  const struct {
    const char* what;
    BatchOptions options;
    std::string err;
  } outputs[] = {
      {"/dev/full", {.stdout_path = "/dev/full"}, write_error(kNoSpace)},
      {"closed", {.stdout_kind = Stdout::kClosed}, write_error(kNotOpenToWrite)},
  };
  for (const char* option : {"--help", "--version"}) {
    for (const auto& o : outputs) {
      BatchOptions options = o.options;
      options.args = {option};
      BatchProgram p(options);
      p.read_all();
      EXPECT_EQ(p.wait(), 1) << option << " to " << o.what;
      EXPECT_EQ(p.err, o.err) << option << " to " << o.what;
    }
  }
}

}  // namespace
}  // namespace diofantina::testing
