// The program's command line, on the built program with no console: what
// each kind of command line prints, where, and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/options.h"
#include "program.h"

namespace diofantina::testing {
namespace {

// The usage text is the program's own (its words are checked with the parser);
// here, that it is what --help prints, and where.
const std::string kHelpText(help_text());
const char* const kHelp = kHelpText.c_str();

const char* const kVersion = "diofantina " DIOFANTINA_VERSION "\n";

// A run of the dialogue on 4 6 10 (d = 2), up to the verdict.
#define CYCLE \
  "\n\ta.X + b.Y = c\t\nDIGITE O VALOR DE a\t\nDIGITE O VALOR DE b\t\nDIGITE O VALOR DE c\t"
#define CONTINUE "\nTecle ESC para sair ou outra tecla para continuar"
const char* const kPlain = CYCLE "Solucao:\nX = -5 + 6t\tY = 5 - 4t" CONTINUE;
const char* const kGeneral = CYCLE "Solucao:\nX = -5 + 3t\tY = 5 - 2t" CONTINUE;
// With the steps: what comes before them, and one of them.
const char* const kPlainSteps = CYCLE "Solucao:\nX = -5 + 6t\tY = 5 - 4t\nEuclides estendido";
const char* const kGeneralSteps = CYCLE "Solucao:\nX = -5 + 3t\tY = 5 - 2t\nEuclides estendido";
const char* const kBezout = "\n4*(-1) + 6*1 = 2\n";
const char* const kStepOfX = "\nb/d = 6 / 2 = 3\n";
#undef CYCLE
#undef CONTINUE

struct Case {
  std::vector<std::string> args;
  const char* input;
  const char* out;  // exact, or with `step` how it begins
  const char* err;  // exact
  int status;
  const char* step = nullptr;  // a line that stdout holds, and its line feeds
};

const Case kCases[] = {
    {{"--help"}, "3 5 7\n", kHelp, "", 0},
    {{"-h"}, "", kHelp, "", 0},
    {{"--he", "--bogus"}, "3 5 7\n", kHelp, "", 0},
    {{"foo", "-h"}, "3 5 7\n", kHelp, "", 0},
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
    {{"--xyz=1"},
     "3 5 7\n",
     "",
     "diofantina: opcao desconhecida '--xyz=1'; veja 'diofantina --help'\n",
     2},
    {{"-px"}, "3 5 7\n", "", "diofantina: opcao desconhecida '-x'; veja 'diofantina --help'\n", 2},
    {{"--bogus", "--help"},
     "3 5 7\n",
     "",
     "diofantina: opcao desconhecida '--bogus'; veja 'diofantina --help'\n",
     2},
    {{"--pass=1"},
     "3 5 7\n",
     "",
     "diofantina: a opcao '--passos' nao aceita argumento; veja 'diofantina --help'\n",
     2},
    {{"-p", "foo"},
     "3 5 7\n",
     "",
     "diofantina: argumento inesperado 'foo'; veja 'diofantina --help'\n",
     2},
    {{"--", "-p"}, "", "", "diofantina: argumento inesperado '-p'; veja 'diofantina --help'\n", 2},
    {{"-"}, "3 5 7\n", "", "diofantina: argumento inesperado '-'; veja 'diofantina --help'\n", 2},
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

TEST(CommandLine, HelpOrVersionThatCannotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    BatchProgram p("/dev/full", false, Stdin::kPipe, {option});
    p.read_all();
    EXPECT_EQ(p.wait(), 1) << option;
    EXPECT_EQ(p.err, "") << option;
  }
}

}  // namespace
}  // namespace diofantina::testing
