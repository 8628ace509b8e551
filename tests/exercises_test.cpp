// --treino and --lista: the exercises a seed draws, the worksheet with its
// key, and a round answered from a file, right and wrong.
#include "classroom/exercises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "answer/judge.h"
#include "answer/wording.h"
#include "classroom/practice.h"
#include "classroom/worksheet.h"
#include "dialogue/number_reader.h"
#include "expected_texts.h"
#include "in_memory.h"

namespace diofantina {
namespace {

using testing::from_string;
using testing::ScriptedKeys;
using testing::StringOutput;

// ---- The draws -------------------------------------------------------------

// SplitMix64's published outputs for seed 0: the same algorithm everywhere.
TEST(Exercises, TheGeneratorIsSplitMix64) {
  Random random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFU);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4U);
  EXPECT_EQ(random.next(), 0x06C45D188009454FU);
  Random small(5);
  for (int i = 0; i < 10000; ++i) {
    const std::int64_t v = small.between(-3, 3);
    ASSERT_TRUE(v >= -3 && v <= 3) << v;
  }
}

// Every round of every seed: the sizes and the mix, shuffled.
TEST(Exercises, EachRoundHoldsItsMix) {
  int first_positions[10] = {};
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Exercises exercises(seed * 7919);
    for (int r = 0; r < 10; ++r) {
      const Round round = exercises.next_round();
      int none = 0;
      int common = 0;
      int negative = 0;
      int zero = 0;
      int plain = 0;
      for (std::size_t i = 0; i < round.size(); ++i) {
        const auto [a, b, c] = round[i];
        ASSERT_TRUE(a != 0 && b != 0 && std::abs(a) <= 99 && std::abs(b) <= 99) << a << " " << b;
        ASSERT_LE(std::abs(c), 999);
        const int d = std::gcd(a, b);
        none += c % d != 0 ? 1 : 0;
        common += d > 1 && c % d == 0 ? 1 : 0;
        negative += a < 0 || b < 0 ? 1 : 0;
        zero += c == 0 ? 1 : 0;
        if (c % d != 0 && r == 0) {
          ++first_positions[i];
        }
        plain += d == 1 && a > 0 && b > 0 && c != 0 ? 1 : 0;
      }
      ASSERT_EQ(none, 2) << "seed " << seed << ", round " << r;
      ASSERT_GE(common, 1) << "seed " << seed << ", round " << r;
      ASSERT_GE(negative, 1) << "seed " << seed << ", round " << r;
      ASSERT_GE(zero, 1) << "seed " << seed << ", round " << r;
      ASSERT_GE(plain, 5) << "seed " << seed << ", round " << r;
    }
  }
  // Shuffled: an equation with no solution turns up at every place.
  for (const int n : first_positions) {
    EXPECT_GT(n, 0);
  }
}

// ---- The worksheet -----------------------------------------------------------

std::string worksheet(std::uint64_t seed, int count, Options options = {}, int versions = 0) {
  StringOutput out;
  if (versions == 0) {
    write_worksheet(out, {Sheet(seed, count, options)});
  } else {
    write_worksheet(out, versions_of(seed, count, options, versions));
  }
  return out.out;
}

// FNV-1a: one number for a text, the same on every platform.
std::uint64_t digest(const std::string& text) {
  std::uint64_t h = 0xCBF29CE484222325U;
  for (const char c : text) {
    h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3U;
  }
  return h;
}

// The lines of `text`.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    all.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return all;
}

// The exercises and the key's lines: those that begin with a number or
// stand indented under one.
std::string exercises_and_key(const std::string& sheet) {
  std::string kept;
  for (const std::string& line : lines(sheet)) {
    const std::string_view l = std::string_view(line).substr(line.starts_with('\f') ? 1 : 0);
    if (!l.empty() &&
        (std::isdigit(static_cast<unsigned char>(l[0])) != 0 || l.starts_with("   "))) {
      kept.append(l).append("\n");
    }
  }
  return kept;
}

// A seed gives the exercises and keys it always gave, on every platform:
// worked out once and kept, from seeds of every size.
TEST(Worksheet, TheSameSeedGivesTheSameExercisesAndKeysAsEver) {
  const struct {
    std::uint64_t seed;
    int count;
    Options options;
    std::uint64_t digest;
    int versions = 0;
  } cases[] = {
      {7, 100, {}, 18048735749677164642U},
      {2026, 37, {.naturais = true}, 5399624118420512679U},
      {7734866397050954351U, 10, {}, 17821989500430590475U},
      {16264957729494677251U,
       10,
       {.passos = true, .naturais = true, .explicar = true},
       16169254210447091776U},
      {0, 10, {}, 2856871588935003145U},
      {UINT64_MAX, 20, {.naturais = true}, 16079649143331941809U},
      // Versions: each a sheet of its own, always the same.
      {7, 10, {}, 13468154100650552894U, 3},
      {2026, 37, {.naturais = true}, 3309921295097645891U, 40},
  };
  for (const auto& c : cases) {
    const std::string sheet = worksheet(c.seed, c.count, c.options, c.versions);
    EXPECT_EQ(digest(exercises_and_key(sheet)), c.digest) << c.seed << "\n" << sheet;
  }
  EXPECT_EQ(worksheet(7, 100), worksheet(7, 100));
  EXPECT_NE(worksheet(7, 10), worksheet(8, 10));
}

// ---- Versions ----------------------------------------------------------------

// What an exercise asks for, from its numbers alone.
enum class Asks { kNoSolution, kCommonFactor, kNegative, kZero, kCoprime };
Asks asks(const Exercise& e) {
  const int d = std::gcd(e.a, e.b);
  if (e.c % d != 0) {
    return Asks::kNoSolution;
  }
  if (d > 1) {
    return Asks::kCommonFactor;
  }
  if (e.a < 0 || e.b < 0) {
    return Asks::kNegative;
  }
  return e.c == 0 ? Asks::kZero : Asks::kCoprime;
}

// v0 + vt*t read from the key's "19 + 23t", "-19t", "8 - 5t", "t", "2".
bool read_in_t(const std::string& text, long long& v0, long long& vt) {
  static const std::regex kInT(R"((?:(-?\d+)( [+-] ))?(-?)(\d*)t|(-?\d+))");
  std::smatch m;
  if (!std::regex_match(text, m, kInT)) {
    return false;
  }
  if (m[5].matched) {
    v0 = std::stoll(m[5]);
    vt = 0;
    return true;
  }
  v0 = m[1].matched ? std::stoll(m[1]) : 0;
  vt = m[4].length() > 0 ? std::stoll(m[4]) : 1;
  if (m[2] == " - " || m[3] == "-") {
    vt = -vt;
  }
  return true;
}

// Each exercise of a version, and its key's line, as the console writes them.
struct Written {
  std::vector<std::vector<Exercise>> exercises;
  std::vector<std::vector<std::string>> keys;
};
Written read_versions(const std::string& text) {
  static const std::regex kExercise(R"((\d+)\) (-?\d*)X ([+-]) (\d*)Y = (-?\d+))");
  Written w;
  bool in_key = false;
  for (std::string line : lines(text)) {
    if (line.starts_with('\f')) {
      line.erase(0, 1);
      in_key = line.starts_with("Gabarito");
      if (in_key) {
        w.keys.emplace_back();
      } else {
        w.exercises.emplace_back();
      }
      continue;
    }
    if (line.starts_with("Versao 1")) {
      w.exercises.emplace_back();
    }
    std::smatch m;
    if (in_key && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) != 0) {
      w.keys.back().push_back(line.substr(line.find(") ") + 2));
    } else if (!in_key && std::regex_match(line, m, kExercise)) {
      const auto coefficient = [](const std::string& s) {
        return s.empty() ? 1 : s == "-" ? -1 : std::stoi(s);
      };
      const int b = coefficient(m[4]);
      w.exercises.back().push_back({coefficient(m[2]), m[3] == "-" ? -b : b, std::stoi(m[5])});
    }
  }
  return w;
}

// Every version has, at each position, an exercise that asks what version
// 1's asks, with numbers of its own; each key is right, worked out here.
TEST(Versions, TheSameKindAtEachPositionWithNumbersOfItsOwnAndItsKey) {
  for (const auto& [seed, count, versions] :
       {std::tuple{std::uint64_t{7}, 10, 3}, std::tuple{std::uint64_t{2026}, 4, 40},
        std::tuple{UINT64_MAX, 37, 12}}) {
    const std::string text = worksheet(seed, count, {}, versions);
    const Written w = read_versions(text);
    ASSERT_EQ(w.exercises.size(), static_cast<std::size_t>(versions)) << text;
    ASSERT_EQ(w.keys.size(), static_cast<std::size_t>(versions)) << text;
    EXPECT_EQ(w.exercises.front(), Sheet(seed, count, {}).exercises);
    for (std::size_t v = 0; v < w.exercises.size(); ++v) {
      ASSERT_EQ(w.exercises[v].size(), static_cast<std::size_t>(count)) << v;
      ASSERT_EQ(w.keys[v].size(), static_cast<std::size_t>(count)) << v;
      for (std::size_t i = 0; i < w.exercises[v].size(); ++i) {
        const Exercise& e = w.exercises[v][i];
        EXPECT_EQ(asks(e), asks(w.exercises[0][i])) << "version " << v + 1 << ", " << i + 1;
        for (std::size_t u = 0; u < v; ++u) {
          EXPECT_NE(w.exercises[u][i], e) << "versions " << u + 1 << " and " << v + 1;
        }
        const std::string& key = w.keys[v][i];
        const long long d = std::gcd(e.a, e.b);
        if (e.c % d != 0) {
          EXPECT_EQ(key, "Nao possui solucao DIOFANTINA ") << e.a << " " << e.b << " " << e.c;
          continue;
        }
        const std::size_t tab = key.find("\tY = ");
        long long x0 = 0;
        long long xt = 0;
        long long y0 = 0;
        long long yt = 0;
        ASSERT_TRUE(key.starts_with("X = ") && tab != std::string::npos &&
                    read_in_t(key.substr(4, tab - 4), x0, xt) &&
                    read_in_t(key.substr(tab + 5), y0, yt))
            << key;
        EXPECT_EQ(e.a * x0 + e.b * y0, e.c) << key;
        EXPECT_EQ(e.a * xt + e.b * yt, 0) << key;
        EXPECT_EQ(xt, std::abs(e.b) / d) << key;  // every solution, X growing
        EXPECT_TRUE(0 <= x0 && x0 < xt) << key;   // the least X >= 0
      }
    }
    const std::string command = "diofantina --lista " + std::to_string(count) + " --semente " +
                                std::to_string(seed) + " --versoes " + std::to_string(versions) +
                                " imprime a mesma lista\n";
    EXPECT_TRUE(text.ends_with("\n\n" + command)) << text.substr(text.size() - 200);
  }
}

// A version is the same whatever the count of versions, and its first
// exercises are those of a shorter sheet; one version is the sheet alone.
TEST(Versions, ASeedAndAVersionAlwaysGiveTheSameSheet) {
  const std::vector<Sheet> three = versions_of(7, 10, {}, 3);
  const std::vector<Sheet> forty = versions_of(7, 23, {}, 40);
  for (std::size_t v = 0; v < three.size(); ++v) {
    EXPECT_EQ(three[v].exercises,
              std::vector<Exercise>(forty[v].exercises.begin(), forty[v].exercises.begin() + 10))
        << v + 1;
  }
  EXPECT_NE(versions_of(7, 10, {}, 2)[1].exercises, versions_of(8, 10, {}, 2)[1].exercises);
  for (const Options options : {Options{}, Options{.passos = true, .explicar = true}}) {
    EXPECT_EQ(worksheet(7, 12, options, 1), worksheet(7, 12, options));
  }
  // Each version's sheet, then each key, a form feed between two.
  const std::string text = worksheet(7, 3, {}, 3);
  std::vector<std::string> parts;
  for (const std::string& line : lines(text)) {
    if (line.starts_with('\f') || parts.empty()) {
      parts.push_back(line.substr(line.starts_with('\f') ? 1 : 0));
    }
  }
  EXPECT_EQ(parts,
            (std::vector<std::string>{"Versao 1", "Versao 2", "Versao 3", "Gabarito, versao 1",
                                      "Gabarito, versao 2", "Gabarito, versao 3"}));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 5);
}

// The sheet's own lines: its title with the seed (one exercise is one, not
// many), the task in at most 72 columns, the exercises numbered; then the
// key, and last the command that prints the sheet again.
TEST(Worksheet, TheSheetIsTitledAndFitsItsColumns) {
  const struct {
    int count;
    Options options;
    std::string first;
    std::string last;
  } cases[] = {
      {10,
       {},
       "Lista de 10 exercicios, semente 7",
       "diofantina --lista 10 --semente 7 imprime a mesma lista"},
      {1,
       {},
       "Lista de 1 exercicio, semente 7",
       "diofantina --lista 1 --semente 7 imprime a mesma lista"},
      {100,
       {.naturais = true},
       "Lista de 100 exercicios, semente 7",
       "diofantina --lista 100 --semente 7 --naturais imprime a mesma lista"},
      {3,
       {.passos = true, .geral = true, .naturais = true, .explicar = true},
       "Lista de 3 exercicios, semente 7",
       "diofantina --lista 3 --semente 7 --passos --naturais --explicar imprime a mesma lista"},
  };
  for (const auto& c : cases) {
    const std::string text = worksheet(7, c.count, c.options);
    const std::vector<std::string> sheet = lines(text);
    EXPECT_EQ(sheet.front(), c.first);
    ASSERT_GE(sheet.size(), 2U);
    EXPECT_TRUE(text.ends_with('\n')) << "the text ends with its line";
    EXPECT_EQ(sheet.back(), c.last);
    EXPECT_EQ(sheet[sheet.size() - 2], "");
    const std::size_t key = text.find('\f');
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(text.find("diofantina"), text.rfind("diofantina --lista"))
        << "only on the key's page";
    for (const std::string& line : lines(text.substr(0, key))) {
      EXPECT_LE(line.size(), kSheetColumns) << line;
    }
    const std::string task =
        c.options.naturais ? "Resolva em inteiros cada equacao:\nde uma solucao e o passo ate "
                             "a seguinte, ou mostre que nao ha solucao;\ne diga quantas "
                             "solucoes sao naturais (X >= 0 e Y >= 0).\n\n1) "
                           : "Resolva em inteiros cada equacao:\nde uma solucao e o passo ate "
                             "a seguinte, ou mostre que nao ha solucao.\n\n1) ";
    EXPECT_EQ(text.substr(sheet.front().size(), task.size() + 2), "\n\n" + task);
  }
}

// Its exercises, numbered, are the practice's rounds in turn; after a form
// feed, the key: for each, the line --geral prints for it.
TEST(Worksheet, TheKeyIsTheLineGeneralPrintsForEachExercise) {
  for (const int count : {1, 5, 10, 23, 100}) {
    const std::vector<std::string> sheet = lines(worksheet(2026, count));
    Exercises exercises(2026);
    Round round{};
    std::size_t at = 0;
    while (at < sheet.size() && !sheet[at].starts_with("1) ")) {
      ++at;
    }
    std::vector<Exercise> asked;
    for (int i = 0; i < count; ++i) {
      if (i % 10 == 0) {
        round = exercises.next_round();
      }
      const Exercise& e = round[static_cast<std::size_t>(i % 10)];
      asked.push_back(e);
      StringOutput equation;
      equation.put(Equation{e.a, e.b, e.c});
      ASSERT_EQ(sheet[at++], std::to_string(i + 1) + ") " + equation.out) << count;
    }
    ASSERT_EQ(sheet[at++], "\fGabarito");
    ASSERT_EQ(sheet[at++], "");
    for (int i = 0; i < count; ++i) {
      const Exercise& e = asked[static_cast<std::size_t>(i)];
      StringOutput general;
      (void)judge(general, e.a, e.b, e.c, {.geral = true});
      std::string line = general.out.starts_with('\n') ? general.out.substr(1) : general.out;
      if (line.starts_with("Solucao:\n")) {
        line = line.substr(9);
      }
      ASSERT_EQ(sheet[at++], std::to_string(i + 1) + ") " + line) << count;
    }
    EXPECT_EQ(sheet[at++], "");
    EXPECT_EQ(at + 1, sheet.size()) << "the command";
  }
}

// With --naturais the key also says how many solutions are natural, under
// the line of each, as --naturais prints it.
TEST(Worksheet, WithNaturalsTheKeyCountsTheNaturalSolutions) {
  const std::string sheet = worksheet(7, 10, {.naturais = true});
  EXPECT_NE(sheet.find("e diga quantas solucoes sao naturais"), std::string::npos);
  const std::string key = sheet.substr(sheet.find("\fGabarito"));
  EXPECT_NE(key.find("\n   Em naturais (X >= 0, Y >= 0): "), std::string::npos) << key;
  EXPECT_NE(key.find("\n   Em positivos (X > 0, Y > 0): "), std::string::npos) << key;
}

// With --passos and --explicar each key shows the steps and the sentences
// under its line; the questions are the same.
TEST(Worksheet, TheKeyShowsTheStepsAndTheSentencesAsked) {
  const struct {
    Options options;
    std::vector<std::string> in_key;
  } cases[] = {
      {{.passos = true},
       {"\n   Euclides estendido, em cada linha r = 16*u + 23*v:\n   linha\tr\tq\tu\tv\n"}},
      {{.explicar = true},
       {"\n   1. Dividindo com resto: 23 = 1*16 + 7", "\n   7. Conferindo com t = 1"}},
      {{.passos = true, .geral = true, .naturais = true, .explicar = true},
       {"\n   Euclides", "\n   Em naturais", "\n   1. Dividindo"}},
  };
  for (const auto& c : cases) {
    const std::string sheet = worksheet(7, 3, c.options);
    const std::size_t key_at = sheet.find("\fGabarito");
    const std::string plain = worksheet(7, 3, {.naturais = c.options.naturais});
    EXPECT_EQ(sheet.substr(0, key_at), plain.substr(0, plain.find("\fGabarito")));
    const std::string key = sheet.substr(key_at);
    for (const std::string& piece : c.in_key) {
      EXPECT_NE(key.find(piece), std::string::npos) << piece << "\n" << key;
    }
    EXPECT_TRUE(key.find("\n2) ") != std::string::npos && key.find("\n3) ") != std::string::npos);
  }
}

// ---- A round of practice -------------------------------------------------------

struct Practice {
  std::string out;
  PracticeEnd end;
  std::string reported;
};

Practice practise(const std::string& answers, std::uint64_t seed, std::deque<Key> keys = {},
                  bool console = false, NumberReader::Kind kind = NumberReader::Kind::kFile) {
  NumberReader in(from_string(answers), kind);
  StringOutput out;
  ScriptedKeys key_source(std::move(keys), console);
  Practice p;
  p.end = run_practice(in, out, key_source, seed, false);
  p.out = out.out;
  if (p.end.failure != ReadStatus::kOk) {
    StringOutput line;
    report(line, p.end);
    p.reported = line.out;
  }
  return p;
}

// The right answers to a round, worked out here: a solution found by trying
// every X from -999 to 999, and the least step, (b/d, -a/d).
std::string right_answers(std::uint64_t seed) {
  std::string answers;
  for (const Exercise& e : Exercises(seed).next_round()) {
    const int d = std::gcd(e.a, e.b);
    if (e.c % d != 0) {
      answers += "N\n";
      continue;
    }
    for (int x = -999; x <= 999; ++x) {
      if ((e.c - e.a * x) % e.b == 0) {
        answers += std::to_string(x) + " " + std::to_string((e.c - e.a * x) / e.b) + "\n";
        break;
      }
    }
    answers += std::to_string(-e.b / d) + " " + std::to_string(e.a / d) + "\n";
  }
  return answers;
}

TEST(Practice, EveryAnswerRightAtTheFirstTryScoresTen) {
  for (const std::uint64_t seed : {7U, 2026U, 123456789U}) {
    const Practice p = practise(right_answers(seed), seed);
    EXPECT_EQ(p.end.status, 0);
    EXPECT_TRUE(p.out.ends_with("\nAcertos: 10 de 10\n")) << p.out;
    EXPECT_EQ(p.out.find("Ainda nao"), std::string::npos) << p.out;
    // Each exercise posed once, in the round's order, the key step's line
    // between two; each the worksheet's of the same seed.
    const std::string sheet = worksheet(seed, 10);
    std::size_t at = 0;
    for (int i = 1; i <= 10; ++i) {
      const std::string posed = "\nExercicio " + std::to_string(i) + " de 10: ";
      at = p.out.find(posed, at);
      ASSERT_NE(at, std::string::npos) << i;
      const std::size_t from = at + posed.size();
      const std::string equation = p.out.substr(from, p.out.find('\n', from) - from);
      EXPECT_NE(sheet.find("\n" + std::to_string(i) + ") " + equation + "\n"), std::string::npos)
          << seed << ": " << equation;
    }
    int steps = 0;
    for (std::size_t k = p.out.find("Tecle ESC"); k != std::string::npos;
         k = p.out.find("Tecle ESC", k + 1)) {
      ++steps;
    }
    EXPECT_EQ(steps, 9);
  }
}

// Seed 7's first exercises: 16X + 23Y = 97 (X = 19 + 23t, Y = -9 - 16t) and
// 40X + 92Y = 689, which has no solution.
TEST(Practice, AWrongAnswerIsToldWhatIsWrongWithIt) {
  const struct {
    const char* answers;
    const char* said;
  } cases[] = {
      {"2 60\n", "Ainda nao: 16*2 + 23*60 = 1412, nao 97\n"},
      {"-10 7\n",
       "Ainda nao: 16*(-10) + 23*7 = 1, que e d = mdc(16, 23): multiplique esse par por k = 97/1 = "
       "97\n"},
      // N, or a pair where there is none: at the first try the student's own
      // numbers and a question, and the reason at the second.
      {"N\n", "Ainda nao: N diz que nao ha solucao; veja se mdc(16, 23) divide 97\n"},
      {"N\nN\n", "Ainda nao: mdc(16, 23) = 1 divide c = 97, entao ha solucoes\n"},
      {"19 -9\n46 -32\n", "Ainda nao: (46, -32) e 2 vezes (23, -16), e pula a solucao (42, -25)\n"},
      {"19 -9\n-69 48\n",
       "Ainda nao: (-69, 48) e 3 vezes (-23, 16), e pula as solucoes (-4, 7) e (-27, 23)\n"},
      {"19 -9\n92 -64\n",
       "Ainda nao: (92, -64) e 4 vezes (23, -16), e pula as solucoes (42, -25), (65, -41) e "
       "(88, -57)\n"},
      {"19 -9\n115 -80\n",
       "Ainda nao: (115, -80) e 5 vezes (23, -16), e pula 4 solucoes de cada vez\n"},
      {"19 -9\n1 1\n", "Ainda nao: 16*1 + 23*1 = 39, nao 0: esse passo sai da reta\n"},
      {"19 -9\n0 0\n", "Ainda nao: o passo (0, 0) nao leva a outra solucao\n"},
      {"19 -9\n23 -16\n1 1\n",
       "Ainda nao: 40*1 + 92*1 = 132, nao 689; veja se mdc(40, 92) divide 689\n"},
      {"19 -9\n23 -16\n1 1\n1 1\n",
       "Ainda nao: 40*1 + 92*1 = 132; mdc(40, 92) = 4 nao divide c = 689, entao nao ha solucao: "
       "responda N\n"},
  };
  for (const auto& c : cases) {
    const Practice p = practise(c.answers, 7);
    EXPECT_NE(p.out.find(c.said), std::string::npos) << c.answers << p.out;
    EXPECT_EQ(p.end.status, 0) << c.answers;
  }
  // Either sign of the least step is right, from the student's own solution.
  const Practice back = practise("42 -25\n-23 16\n", 7);
  EXPECT_NE(back.out.find("Certo: as solucoes sao X = 42 - 23t, Y = -25 + 16t"), std::string::npos)
      << back.out;
}

TEST(Practice, AfterThreeWrongTriesTheAnswerIsGiven) {
  const Practice p = practise("1 1\n2 2\n3 3\n1 1\n2 2\n3 3\n1 1\nN\n", 7);
  EXPECT_NE(p.out.find("A resposta: 16*19 + 23*(-9) = 97, entao X = 19, Y = -9\n"),
            std::string::npos)
      << p.out;
  EXPECT_NE(
      p.out.find("A resposta: o passo e (23, -16): as solucoes sao X = 19 + 23t, Y = -9 - 16t"),
      std::string::npos)
      << p.out;
  // The next exercise comes, and its N at the second try is right, but late;
  // the third is posed when the input ends.
  EXPECT_NE(p.out.find("Certo: mdc(40, 92) = 4 nao divide c = 689, nao ha solucao"),
            std::string::npos);
  EXPECT_TRUE(p.out.ends_with("\nAcertos: 0 de 3\n")) << p.out;
}

TEST(Practice, TheRoundEndsWithItsScore) {
  // The end of the input at a question, or Escape at a key step: the score
  // of the exercises posed so far.
  const std::string two = "19 -9\n23 -16\nN\n";
  const Practice ended = practise(two, 7);
  EXPECT_TRUE(ended.out.ends_with("Uma solucao X Y (ou N, se nao ha):\t\nAcertos: 2 de 3\n"))
      << ended.out;
  EXPECT_EQ(ended.end.status, 0);
  const Practice escaped = practise(two, 7, {Key::kOther, Key::kEscape}, true);
  EXPECT_TRUE(
      escaped.out.ends_with("nao ha solucao\nTecle ESC para sair ou outra tecla para "
                            "continuar\nAcertos: 2 de 2\n"))
      << escaped.out;
  EXPECT_EQ(escaped.end.status, 0);
}

// An exercise scores when each of its questions is answered right at the
// first try: not at a later one, not given away, not left unanswered.
TEST(Practice, TheScoreCountsTheExercisesRightAtTheFirstTry) {
  const struct {
    const char* what;
    const char* answers;
    const char* score;
  } cases[] = {
      {"both questions right at once", "19 -9\n23 -16\n", "1 de 2"},
      {"the step given away", "19 -9\n0 0\n0 0\n0 0\n", "0 de 2"},
      {"the step at the second try", "19 -9\n0 0\n23 -16\n", "0 de 2"},
      {"the solution at the second try", "1 1\n19 -9\n23 -16\n", "0 de 2"},
      {"the solution given away", "1 1\n2 2\n3 3\n23 -16\n", "0 de 2"},
      {"the step unanswered", "19 -9\n", "0 de 1"},
      {"N at once", "19 -9\n23 -16\nN\n", "2 de 3"},
      {"N at the third try", "19 -9\n23 -16\n1 1\n2 2\nN\n", "1 de 3"},
      {"N given away", "19 -9\n23 -16\n1 1\n2 2\n3 3\n", "1 de 3"},
  };
  for (const auto& c : cases) {
    const Practice p = practise(c.answers, 7);
    EXPECT_EQ(p.end.status, 0) << c.what;
    EXPECT_TRUE(p.out.ends_with(std::string("\nAcertos: ") + c.score + "\n")) << c.what << p.out;
  }
}

TEST(Practice, AnAnswerThatCannotBeReadIsAskedAgainOrEndsTheRound) {
  // Typed: said, and the same question again; not a try.
  const Practice typed = practise("1 x\n19 -9\n23 -16\n", 7, {}, false, NumberReader::Kind::kTyped);
  EXPECT_NE(typed.out.find("Resposta invalida: digite dois inteiros, como 4 -1, ou N\nUma solucao"),
            std::string::npos)
      << typed.out;
  EXPECT_NE(typed.out.find("Certo: as solucoes sao X = 19 + 23t"), std::string::npos);
  // At the step N is no answer, and the message does not offer it.
  const Practice step = practise("19 -9\nN\n23 -16\n", 7, {}, false, NumberReader::Kind::kTyped);
  EXPECT_NE(step.out.find("\tResposta invalida: digite dois inteiros, como 4 -1\nO passo"),
            std::string::npos)
      << step.out;
  // From a file: the round stops with one line for standard error.
  const struct {
    const char* answers;
    const char* reported;
  } cases[] = {
      {"1 x\n", "diofantina: exercicio 1, resposta: '1 x' nao e um par de inteiros nem N\n"},
      {"1 2 3\n", "diofantina: exercicio 1, resposta: '1 2 3' nao e um par de inteiros nem N\n"},
      {"sim\n", "diofantina: exercicio 1, resposta: 'sim' nao e um par de inteiros nem N\n"},
      {"19 -9\nN\n", "diofantina: exercicio 1, resposta: 'N' nao e um par de inteiros\n"},
      {"0x10 1\n", "diofantina: exercicio 1, resposta: '0x10 1' nao e um par de inteiros nem N\n"},
      {"32,8\n", "diofantina: exercicio 1, resposta: '32,8' parece um decimal\n"},
      {"19 -9\n23,16\n", "diofantina: exercicio 1, resposta: '23,16' parece um decimal\n"},
  };
  for (const auto& c : cases) {
    const Practice p = practise(c.answers, 7);
    EXPECT_EQ(p.end.status, 1) << c.answers;
    EXPECT_EQ(p.reported, c.reported) << c.answers;
    EXPECT_EQ(p.out.find("Acertos"), std::string::npos) << c.answers;
  }
}

// An answer's numbers are read in 64 bits and its sums worked out exactly,
// so that a pair beyond 32 bits is judged, and one whose sum would wrap
// around 64 bits is not called right. Blanks around the words do not count
// against the line's 256 bytes.
TEST(Practice, AnswersAreJudgedExactlyWhateverTheirSize) {
  const std::string blanks(4000, ' ');
  const struct {
    std::string answers;
    std::string said;
  } cases[] = {
      {"2300000019 -1600000009\n23 -16\n",
       "\tCerto: 16*2300000019 + 23*(-1600000009) = 97\nO passo de X e de Y ate a solucao "
       "seguinte:\tCerto: as solucoes sao X = 2300000019 + 23t, Y = -1600000009 - 16t\n"},
      // 2^64 + 97: 97 in 64 bits.
      {"1152921504606846995 -9\n",
       "Ainda nao: 16*1152921504606846995 + 23*(-9) = 18446744073709551713, nao 97\n"},
      {"9223372036854775807 9223372036854775807\n",
       "Ainda nao: 16*9223372036854775807 + 23*9223372036854775807 = 359711509437336256473, "
       "nao 97\n"},
      {"-9223372036854775808 0\n",
       "Ainda nao: 16*(-9223372036854775808) + 23*0 = -147573952589676412928, nao 97\n"},
      {"19 -9\n4611686018427387904 0\n",
       "Ainda nao: 16*4611686018427387904 + 23*0 = 73786976294838206464, nao 0: esse passo sai "
       "da reta\n"},
      // The largest X of the family: the solution the step skips is beyond 64 bits.
      {"9223372036854775801 -6416258808246800553\n46 -32\n",
       "Ainda nao: (46, -32) e 2 vezes (23, -16), e pula a solucao (9223372036854775824, "
       "-6416258808246800569)\n"},
      {"19 -9" + std::string(252, ' ') + "\n23 -16\n", "Certo: as solucoes sao X = 19 + 23t"},
      {blanks + "19\t-9" + blanks + "\n" + blanks + "23 -16" + blanks + "\n",
       "Certo: as solucoes sao X = 19 + 23t"},
      {"19 -9\r23 -16\r\n", "Certo: as solucoes sao X = 19 + 23t"},
  };
  for (const auto& c : cases) {
    const Practice p = practise(c.answers, 7);
    EXPECT_NE(p.out.find(c.said), std::string::npos) << c.answers.substr(0, 60) << "\n" << p.out;
    EXPECT_EQ(p.end.status, 0) << c.answers.substr(0, 60);
  }
}

TEST(Practice, AnAnswerOutOfRangeOrTooLongIsSaidSo) {
  const std::string x300(300, 'x');
  const std::string spread = "19" + std::string(300, ' ') + "-9";
  const std::string first32 = spread.substr(0, 32) + "...";
  const struct {
    std::string answers;
    std::string typed;     // what a typed one gets before the question again
    std::string reported;  // from a file: the line on standard error
  } cases[] = {
      {"99999999999999999999 1\n", testing::kTypedAnswerOutOfRange,
       testing::answer_failure(1, "99999999999999999999 1", testing::kAnswerOutOfRange)},
      {"9223372036854775808 0\n", testing::kTypedAnswerOutOfRange,
       testing::answer_failure(1, "9223372036854775808 0", testing::kAnswerOutOfRange)},
      {"0 -9223372036854775809\n", testing::kTypedAnswerOutOfRange,
       testing::answer_failure(1, "0 -9223372036854775809", testing::kAnswerOutOfRange)},
      {"99999999999999999999 x\n", testing::kTypedNotAnAnswer,
       testing::answer_failure(1, "99999999999999999999 x", testing::kNotAnAnswer)},
      {"19 -9\n1 99999999999999999999\n", testing::kTypedAnswerOutOfRange,
       testing::answer_failure(1, "1 99999999999999999999", testing::kAnswerOutOfRange)},
      {x300 + "\n", testing::kTypedNotAnAnswer,
       testing::answer_failure(1, std::string(32, 'x') + "...", testing::kNotAnAnswer)},
      {spread + "\n", testing::kTypedNotAnAnswer,
       testing::answer_failure(1, first32, testing::kNotAnAnswer)},
  };
  for (const auto& c : cases) {
    const Practice file = practise(c.answers, 7);
    EXPECT_EQ(file.end.status, 1) << c.answers.substr(0, 60);
    EXPECT_EQ(file.reported, c.reported) << c.answers.substr(0, 60);
    // Typed, the answer after it is read, also when it came in the same piece.
    const Practice typed =
        practise(c.answers + "19 -9\n23 -16\n", 7, {}, false, NumberReader::Kind::kTyped);
    EXPECT_NE(typed.out.find("\t" + c.typed), std::string::npos) << c.answers.substr(0, 60) << "\n"
                                                                 << typed.out;
    EXPECT_NE(typed.out.find("Certo: as solucoes sao X = 19 + 23t"), std::string::npos)
        << c.answers.substr(0, 60) << "\n"
        << typed.out;
  }
}

// The figure of an exercise would give its answer away: whoever draws it is
// told of an exercise only once it is over, its last answer written.
TEST(Practice, AnExerciseIsToldOfOnlyOnceItIsOver) {
  struct Told final : VerdictObserver {
    explicit Told(const StringOutput& out) : out_(out) {}
    void judged(const Judged& judged) override {
      seen.push_back({std::string(judged.equation), std::string(judged.family), out_.out});
    }
    struct Seen {
      std::string equation, family, written;
    };
    std::vector<Seen> seen;

   private:
    const StringOutput& out_;
  };
  const struct {
    std::string answers;
    std::vector<std::string> families;  // of the exercises told of, in turn
  } cases[] = {
      {"19 -9\n", {}},  // the step not yet answered
      {"19 -9\n23 -16\n", {"X = 19 + 23t\tY = -9 - 16t"}},
      {"1 1\n2 2\n3 3\n1 1\n2 2\n3 3\n", {"X = 19 + 23t\tY = -9 - 16t"}},  // the answers given
      {"19 -9\n23 -16\nN\n", {"X = 19 + 23t\tY = -9 - 16t", ""}},          // no solution: no family
      {"19 -9\n23 -16\n1 1\n", {"X = 19 + 23t\tY = -9 - 16t"}},
  };
  for (const auto& c : cases) {
    NumberReader in(from_string(c.answers), NumberReader::Kind::kFile);
    StringOutput out;
    ScriptedKeys keys({}, false);
    Told told(out);
    (void)run_practice(in, out, keys, 7, false, &told);
    ASSERT_EQ(told.seen.size(), c.families.size()) << c.answers;
    for (std::size_t i = 0; i < told.seen.size(); ++i) {
      EXPECT_EQ(told.seen[i].family, c.families[i]) << c.answers;
      // Told after the exercise's last line, before anything else.
      const std::string& written = told.seen[i].written;
      EXPECT_TRUE(written.ends_with(i == 0 ? "Y = -9 - 16t" : "nao ha solucao"))
          << c.answers << written;
    }
    if (!told.seen.empty()) {
      EXPECT_EQ(told.seen[0].equation, "16X + 23Y = 97");
    }
  }
}

}  // namespace
}  // namespace diofantina
