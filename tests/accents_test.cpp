// The page writes the dialogue's texts with their accents, the console in
// plain ASCII: the two must say the same words. Every run here is made
// twice, plain and accented, and the accented one, its accents taken off,
// must be the plain one byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classroom/practice.h"
#include "classroom/worksheet.h"
#include "dialogue/dialogue.h"
#include "dialogue/number_reader.h"
#include "in_memory.h"
#include "io/said.h"

namespace diofantina {
namespace {

using testing::from_string;
using testing::ScriptedKeys;
using testing::StringOutput;

// The letters with accents that Portuguese uses, each in UTF-8 with the
// letter it is without them.
constexpr std::pair<std::string_view, char> kAccented[] = {
    {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'}, {"ó", 'o'},
    {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'}, {"Á", 'A'}, {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'},
    {"É", 'E'}, {"Ê", 'E'}, {"Í", 'I'}, {"Ó", 'O'}, {"Ô", 'O'}, {"Õ", 'O'}, {"Ú", 'U'}, {"Ç", 'C'},
};

// The text without its accents; a byte past ASCII that begins none of the
// letters above stays, and so makes the comparison fail.
std::string without_accents(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    bool found = false;
    for (const auto& [letter, bare] : kAccented) {
      if (text.substr(i, letter.size()) == letter) {
        plain += bare;
        i += letter.size();
        found = true;
        break;
      }
    }
    if (!found) {
      plain += text[i++];
    }
  }
  return plain;
}

struct Both {
  std::string plain;
  std::string accented;
};

// A run of the dialogue on `input`, typed or from a file, written both ways.
Both dialogue(const std::string& input, Options options, NumberReader::Kind kind) {
  Both both;
  for (const bool accented : {false, true}) {
    NumberReader in(from_string(input), kind);
    StringOutput out(accented);
    ScriptedKeys keys({}, false);
    (void)run_dialogue(in, out, keys, options);
    (accented ? both.accented : both.plain) = out.out;
  }
  return both;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The console's texts are made from the page's by the program's own table
// of letters: the same letters as above, each to the same bare letter.
TEST(Accents, ThePlainTextsAreMadeByTheSameLetters) {
  ASSERT_EQ(std::size(said_detail::kAccented), std::size(kAccented));
  for (const auto& letter : kAccented) {
    const auto* found =
        std::find_if(std::begin(said_detail::kAccented), std::end(said_detail::kAccented),
                     [&](const auto& known) { return known.utf8 == letter.first; });
    ASSERT_NE(found, std::end(said_detail::kAccented)) << letter.first;
    EXPECT_EQ(found->bare, letter.second) << letter.first;
  }
  constexpr Said kEvery = "áàâãéêíóôõúçÁÀÂÃÉÊÍÓÔÕÚÇ, a\tb\n"_said;
  EXPECT_EQ(kEvery.plain, without_accents(kEvery.accented));
  EXPECT_EQ(kEvery.plain,
            "aaaaeeiooouc"
            "AAAAEEIOOOUC, a\tb\n");
}

// The sessions the page's test types: the page shows NAME.page.out, the
// console prints NAME.out, and they say the same words.
TEST(Accents, ThePagesSessionsSayWhatTheConsolesSay) {
  const struct {
    const char* name;
    Options options;
  } cases[] = {
      {"solutions", {}},
      {"syntax", {}},
      {"steps", {.passos = true}},
      {"general", {.geral = true}},
      {"naturals", {.naturais = true}},
      {"explained", {.explicar = true}},
  };
  for (const auto& c : cases) {
    const std::string path = std::string(DIOFANTINA_SESSIONS) + "/" + c.name;
    const Both run = dialogue(read_file(path + ".in"), c.options, NumberReader::Kind::kFile);
    const std::string page = read_file(path + ".page.out");
    EXPECT_EQ(run.plain, read_file(path + ".out")) << c.name;
    EXPECT_EQ(run.accented, page) << c.name;
    EXPECT_EQ(without_accents(page), run.plain) << c.name;
  }
}

// The words a student reads first, as the page writes them.
TEST(Accents, ThePageWritesTheWordsWithTheirAccents) {
  const struct {
    std::string input;
    Options options;
    std::string said;
  } cases[] = {
      {"3 5 7\n", {}, "\tSolução:\nX = 14 + 5t\tY = -7 - 3t\n"},
      {"4 6 7\n", {}, "\nNão possui solução DIOFANTINA \n"},
      {"-2 4 6\n", {}, "\nEntre com números positivos\n"},
      {"0 0 0\n", {.geral = true}, "\nTodo par de inteiros X, Y é solução\n"},
      {"x\n",
       {},
       "\nValor inválido: digite um número inteiro, como 12, -7 ou 0x1A; 010 é octal (8)"},
      {"3 5 30\n",
       {.naturais = true},
       "\nEm naturais (X >= 0, Y >= 0): 3 soluções, t de 0 a 2\n"
       "Em positivos (X > 0, Y > 0): 1 solução, t = 1\n"},
  };
  for (const auto& c : cases) {
    const Both run = dialogue(c.input, c.options, NumberReader::Kind::kTyped);
    EXPECT_NE(run.accented.find(c.said), std::string::npos) << c.said << "\n" << run.accented;
  }
}

// Every option, on equations of every kind, typed (with the messages for
// what cannot be read) and from a file.
TEST(Accents, EveryVerdictSaysTheSameWords) {
  std::mt19937 random(32);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every run
  std::string input = "0 0 0\n0 0 5\n0 5 15\n5 0 -10\n4 6 7\n-2 4 6\n5 -11 29\n";
  for (int i = 0; i < 300; ++i) {
    const auto small = [&] { return std::to_string(static_cast<int>(random() % 41) - 20); };
    input += small() + " " + small() + " " + small() + "\n";
  }
  for (int bits = 0; bits < 16; ++bits) {
    const Options options{.passos = (bits & 1) != 0,
                          .geral = (bits & 2) != 0,
                          .naturais = (bits & 4) != 0,
                          .explicar = (bits & 8) != 0};
    for (const auto kind : {NumberReader::Kind::kTyped, NumberReader::Kind::kFile}) {
      const bool typed = kind == NumberReader::Kind::kTyped;
      const Both run = dialogue(typed ? "x\n99999999999\n" + input : input, options, kind);
      ASSERT_EQ(without_accents(run.accented), run.plain) << bits;
      EXPECT_NE(run.accented, run.plain) << bits;
    }
  }
}

// A round of practice with every kind of answer, and the worksheets.
TEST(Accents, PracticeAndWorksheetsSayTheSameWords) {
  const std::string answers =
      "1 x\n99999999999999999999 1\n1 1\n-10 7\n19 -9\nN\n46 -32\n0 0\n1 1\n1 1\nN\nN\n1 11\n-22 "
      "29\n39 18\n98 43\n";
  Both round;
  for (const bool accented : {false, true}) {
    NumberReader in(from_string(answers), NumberReader::Kind::kTyped);
    StringOutput out(accented);
    ScriptedKeys keys({}, false);
    (void)run_practice(in, out, keys, 7, true);
    (accented ? round.accented : round.plain) = out.out;
  }
  EXPECT_EQ(without_accents(round.accented), round.plain);
  EXPECT_NE(round.accented.find("\nExercício 1 de 10: 16X + 23Y = 97\nUma solução X Y (ou N, se "
                                "não há):\tResposta inválida"),
            std::string::npos)
      << round.accented;
  for (const Options options :
       {Options{}, Options{.passos = true, .naturais = true, .explicar = true}}) {
    StringOutput plain;
    StringOutput accented(true);
    const std::vector<Sheet> sheet = versions_of(2026, 30, options, 3);
    write_worksheet(plain, sheet);
    write_worksheet(accented, sheet);
    EXPECT_EQ(without_accents(accented.out), plain.out);
    EXPECT_NE(accented.out.find("Resolva em inteiros cada equação:\ndê uma solução"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace diofantina
