// The program's command line, on the built program with no console: what
// each kind of command line prints, where, and the exit status.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "program.h"

namespace diofantina::testing {
namespace {

const std::string kVersion = version_text(DIOFANTINA_VERSION);

// A run of the dialogue on 4 6 10 (d = 2), up to the verdict.
const std::string kPlain = cycle(family("-5 + 6t", "5 - 4t"));
const std::string kGeneral = cycle(family("1 + 3t", "1 - 2t"));
// With the steps: what comes before them, and one of them.
const std::string kPlainSteps = prompts() + family("-5 + 6t", "5 - 4t") + "\nEuclides estendido";
const std::string kGeneralSteps = prompts() + family("1 + 3t", "1 - 2t") + "\nEuclides estendido";
const char* const kBezout = "\n4*(-1) + 6*1 = 2\n";
const char* const kStepOfX = "\nb/d = 6 / 2 = 3\n";

// A round of seed 7 answered right for its first exercise, ended at its second.
const std::string kRoundOfTwo =
    "\nExercicio 1 de 10: 16X + 23Y = 97\nUma solucao X Y (ou N, se nao ha):\tCerto: 16*19 + "
    "23*(-9) = 97\nO passo de X e de Y ate a solucao seguinte:\tCerto: as solucoes sao X = 19 + "
    "23t, Y = -9 - 16t\nTecle ESC para sair ou outra tecla para continuar\nExercicio 2 de 10: "
    "40X + 92Y = 689\nUma solucao X Y (ou N, se nao ha):\t\nAcertos: 1 de 2\n";

// The worksheet of two exercises of seed 7.
const std::string kSheetOfTwo =
    "Lista de 2 exercicios, semente 7\n"
    "\nResolva em inteiros cada equacao:\n"
    "de uma solucao e o passo ate a seguinte, ou mostre que nao ha solucao.\n\n"
    "1) 16X + 23Y = 97\n2) 40X + 92Y = 689\n\fGabarito\n\n"
    "1) X = 19 + 23t\tY = -9 - 16t\n2) Nao possui solucao DIOFANTINA \n"
    "\ndiofantina --lista 2 --semente 7 imprime a mesma lista\n";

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
    {{"--versi"}, "", kVersion, "", 0},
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
    {{"-p", "foo"}, "3 5 7\n", "", argument_not_a_number("foo"), 2},
    {{"--", "-p"}, "", "", argument_not_a_number("-p"), 2},
    {{"-"}, "3 5 7\n", "", argument_not_a_number("-"), 2},
    // The offending character whole: a '-' alone, a c-cedilla's two bytes.
    {{"-p-"}, "3 5 7\n", "", unknown_option("-"), 2},
    {{"-\xc3\xa7"}, "3 5 7\n", "", unknown_option("-\xc3\xa7"), 2},
    {{"-p\xc3\xa7"}, "3 5 7\n", "", unknown_option("-\xc3\xa7"), 2},
    {{"-\xa7"}, "3 5 7\n", "", unknown_option("-\\xA7"), 2},
    {{"--\xc3\xa7"}, "3 5 7\n", "", unknown_option("--\xc3\xa7"), 2},
    {{"\xc3\xa7"}, "3 5 7\n", "", argument_not_a_number("\xc3\xa7"), 2},
    {{"--\x1b]0;T\x07"}, "", "", unknown_option("--\\x1B]0;T\\x07"), 2},
    // Equations on the command line: each written out, then its verdict's
    // lines; an empty line between two; standard input is not read.
    {{"3", "5", "7"}, "4 6 10\n", "3X + 5Y = 7\nSolucao:\nX = 14 + 5t\tY = -7 - 3t\n", "", 0},
    {{"4", "6", "7", "-2", "4", "6", "0", "0", "5"},
     "",
     "4X + 6Y = 7\nNao possui solucao DIOFANTINA \n\n-2X + 4Y = 6\nEntre com numeros positivos\n"
     "\n0X + 0Y = 5\nEntre com numeros positivos\n",
     "",
     0},
    {{"-g", "--", "-1", "-2", "7", "0", "5", "10"},
     "",
     "-X - 2Y = 7\nSolucao:\nX = 1 + 2t\tY = -4 - t\n\n5Y = 10\nSolucao:\nX = t\tY = 2\n",
     "",
     0},
    {{"-pg", "4", "6", "10"},
     "",
     "4X + 6Y = 10\nSolucao:\nX = 1 + 3t\tY = 1 - 2t\nEuclides",
     "",
     0,
     kStepOfX},
    {{"3", "5"}, "3 5 7\n", "", incomplete_equation("3 5"), 2},
    // A worksheet, and a round of practice answered from a pipe.
    {{"--lista", "2", "--semente", "7"}, "3 5 7\n", kSheetOfTwo, "", 0},
    // Of one version, the sheet alone; a count of versions or a format
    // that is not one, or either without --lista, is named, and nothing is written.
    {{"--lista", "2", "--semente", "7", "--versoes", "1", "--formato", "texto"},
     "",
     kSheetOfTwo,
     "",
     0},
    {{"--lista", "2", "--versoes", "41"},
     "",
     "",
     "diofantina: a opcao '--versoes 41' precisa de um numero de 1 a 40; veja 'diofantina "
     "--help'\n",
     2},
    {{"--lista", "2", "--formato", "pdf"},
     "",
     "",
     "diofantina: a opcao '--formato pdf' precisa de texto, moodle ou latex; veja 'diofantina "
     "--help'\n",
     2},
    {{"--versoes", "3", "--semente", "7"},
     "",
     "",
     "diofantina: a opcao '--versoes' so vale com --lista; veja 'diofantina --help'\n",
     2},
    {{"--treino", "--formato", "moodle"},
     "",
     "",
     "diofantina: a opcao '--formato' nao vale com --treino; veja 'diofantina --help'\n",
     2},
    {{"--vers"}, "", "", ambiguous_option("--vers"), 2},
    // Each line end ends an answer.
    {{"--treino", "--semente", "7"}, "19 -9\n23 -16\n", kRoundOfTwo, "", 0},
    {{"--treino", "--semente", "7"}, "19 -9\r23 -16\r", kRoundOfTwo, "", 0},
    {{"--treino", "--semente", "7"}, "19 -9\r\n23 -16\r\n", kRoundOfTwo, "", 0},
    {{"--treino", "--semente", "7"},
     "99999999999999999999 1\n",
     "",
     "diofantina: exercicio 1, resposta: '99999999999999999999 1' tem um numero fora do "
     "intervalo\n",
     1,
     "Uma solucao"},
    {{"--treino", "--semente", "7"},
     "19 -9\n23 -16\n1 x\n",
     "",
     "diofantina: exercicio 2, resposta: '1 x' nao e um par de inteiros nem N\n",
     1,
     "Certo: as solucoes sao X = 19 + 23t"},
    {{"--semente", "7"},
     "",
     "",
     "diofantina: a opcao '--semente' so vale com --treino ou --lista; "
     "veja 'diofantina --help'\n",
     2},
    // The student's own equations: no seed, numbered of how many were given.
    {{"--treino", "--", "62", "11", "788", "-3", "5", "7"},
     "x = 12 + 11k, y = 4 - 62k\n(1; 2)\n(5, 3)\n",
     "\nExercicio 1 de 2: 62X + 11Y = 788\n"
     "Uma solucao X Y (ou N, se nao ha):\tCerto: sao as solucoes X = 1 + 11t, Y = 66 - 62t, com "
     "t = k + 1\nTecle ESC para sair ou outra tecla para continuar\n"
     "Exercicio 2 de 2: -3X + 5Y = 7\n"
     "Uma solucao X Y (ou N, se nao ha):\tCerto: -3*1 + 5*2 = 7\n"
     "O passo de X e de Y ate a solucao seguinte:\tCerto: as solucoes sao X = 1 + 5t, Y = 2 + 3t\n"
     "Acertos: 2 de 2\n",
     "",
     0},
    {{"--treino", "16", "23", "97"},
     "32,8\n",
     "",
     "diofantina: exercicio 1, resposta: '32,8' parece um decimal\n",
     1,
     "Uma solucao"},
    {{"--treino", "0", "5", "15"},
     "",
     "",
     "diofantina: --treino pede a e b diferentes de zero: '0 5 15'; veja 'diofantina --help'\n",
     2},
    {{"3", "5", "-08"}, "", "", argument_not_a_number("-08"), 2},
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

// A seed the program draws, for a worksheet or a round, is 1 to 99999: it
// can be read aloud and typed, and given back it gives the same exercises.
TEST(CommandLine, ADrawnSeedIsShortAndGivesItsExercisesAgain) {
  const struct {
    std::vector<std::string> args;
    std::string before;    // the seed's line, up to the seed
    bool seed_line_stays;  // whether the seed's line is written with --semente too
  } cases[] = {
      {{"--lista", "3"}, "Lista de 3 exercicios, semente ", true},
      {{"--treino"}, "Semente ", false},
  };
  for (const auto& c : cases) {
    for (int run = 0; run < 5; ++run) {
      const Finished drawn = run_batch("", c.args);
      ASSERT_TRUE(drawn.out.starts_with(c.before)) << drawn.out;
      const std::size_t end = drawn.out.find_first_not_of("0123456789", c.before.size());
      const std::string digits = drawn.out.substr(c.before.size(), end - c.before.size());
      ASSERT_TRUE(!digits.empty() && digits.size() <= 5) << drawn.out;
      const long seed = std::stol(digits);
      EXPECT_TRUE(seed >= 1 && seed <= 99999) << seed;
      std::vector<std::string> given = c.args;
      given.insert(given.end(), {"--semente", digits});
      const std::string expected =
          c.seed_line_stays ? drawn.out : drawn.out.substr(drawn.out.find('\n') + 1);
      EXPECT_EQ(run_batch("", given).out, expected) << "seed " << seed;
    }
  }
}

// For random equations and every option, the lines of an equation given on
// the command line are the verdict the dialogue prints for it.
TEST(CommandLine, EquationsGivenGetTheDialoguesVerdicts) {
  std::mt19937 rng(30);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same equations every run
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
  std::uniform_int_distribution<int> small(-12, 12);
  const std::vector<std::string> options[] = {{}, {"-p"}, {"-g"}, {"-n"}, {"-pn"}};
  for (const auto& option : options) {
    std::vector<std::string> args = option;
    std::string input;
    for (int i = 0; i < 40; ++i) {
      const int a = i % 2 == 0 ? small(rng) : any(rng);
      const int b = i % 3 == 0 ? small(rng) : any(rng);
      const std::int64_t wide = std::int64_t{small(rng)} * (i % 4 == 0 ? 1 : a);
      const int c = wide >= INT_MIN && wide <= INT_MAX ? static_cast<int>(wide) : small(rng);
      for (const int n : {a, b, c}) {
        args.push_back(std::to_string(n));
        input += std::to_string(n) + " ";
      }
      input += "\n";
    }
    const Finished dialogue = run_batch(input, option);
    const Finished given = run_batch("", args);
    ASSERT_EQ(given.status, 0) << given.err;
    // The dialogue's verdicts, between the prompts and the key step.
    std::string expected;
    std::size_t at = 0;
    for (int i = 0; i < 40; ++i) {
      const std::size_t begin = dialogue.out.find(kPromptC, at) + kPromptC.size();
      const std::size_t end = dialogue.out.find(kContinue, begin);
      std::string verdict = dialogue.out.substr(begin, end - begin);
      if (verdict.starts_with('\n')) {
        verdict.erase(0, 1);
      }
      expected += verdict + "\n";
      at = end;
    }
    std::string lines;
    for (std::size_t line = 0, next = 0; next < given.out.size(); ++line) {
      const std::size_t end = given.out.find("\n\n", next);
      const std::string answer =
          given.out.substr(next, end == std::string::npos ? end : end + 1 - next);
      lines += answer.substr(answer.find('\n') + 1);  // without the equation written out
      next = end == std::string::npos ? given.out.size() : end + 2;
    }
    EXPECT_EQ(lines, expected) << (option.empty() ? "" : option[0]);
  }
}

// Each example of --help does what the help says: run as written, its
// output is the lines the help shows under it (a tab as a terminal shows it),
// or begins with them where the last is "...".
TEST(CommandLine, TheHelpsExamplesPrintWhatTheHelpShows) {
  const Finished help = run_batch("", {"--help"});
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < help.out.size();) {
    const std::size_t end = help.out.find('\n', at);
    lines.push_back(help.out.substr(at, end - at));
    at = end + 1;
  }
  int examples = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].starts_with("Exemplo")) {
      continue;
    }
    ++examples;
    // "  echo INPUT | diofantina ARGS" or "  diofantina ARGS".
    std::string command = lines[i + 1].substr(2);
    std::string input;
    if (command.starts_with("echo ")) {
      const std::size_t bar = command.find(" | ");
      input = command.substr(5, bar - 5) + "\n";
      command = command.substr(bar + 3);
    }
    // "diofantina ARGS > FILE": the file is standard output.
    command = command.substr(0, command.find(" > "));
    ASSERT_TRUE(command.starts_with("diofantina")) << command;
    std::vector<std::string> args;
    for (std::size_t at = command.find(' '); at != std::string::npos;) {
      const std::size_t next = command.find(' ', at + 1);
      args.push_back(command.substr(at + 1, next - at - 1));
      at = next;
    }
    const Finished run = run_batch(input, args);
    EXPECT_EQ(run.status, 0) << command;
    std::string shown;  // what the help shows under the command
    for (std::size_t k = i + 2; k < lines.size() && !lines[k].empty(); ++k) {
      shown += lines[k].substr(2) + "\n";
    }
    if (shown.empty()) {
      EXPECT_FALSE(run.out.empty()) << command;
      continue;
    }
    std::string printed;  // tabs to the next column of eight, as a terminal
    std::size_t column = 0;
    for (const char ch : run.out) {
      if (ch == '\t') {
        printed.append(8 - column % 8, ' ');
        column += 8 - column % 8;
      } else {
        printed += ch;
        column = ch == '\n' ? 0 : column + 1;
      }
    }
    if (shown.ends_with("...\n")) {
      shown.resize(shown.size() - 4);
      printed.resize(std::min(printed.size(), shown.size()));
    }
    EXPECT_EQ(printed, shown) << command;
  }
  EXPECT_EQ(examples, 9);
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
