// Where a line breaks: the rows a line takes in a given width, and the marks
// the page lays it out by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/breaks.h"

namespace diofantina::layout {
namespace {

using Rows = std::vector<std::string>;

TEST(Layout, ALineWrapsByTheRuleForEveryWidth) {
  const struct {
    std::string line;
    std::size_t columns;
    Rows rows;
  } cases[] = {
      // Whole where it fits; at a blank where it does not.
      {"d = 1 divide c = 97", 40, {"d = 1 divide c = 97"}},
      {"nenhum t serve e nao ha solucao natural",
       20,
       {"nenhum t serve e nao", "ha solucao natural"}},
      // Rather after , ; : than at a blank further on.
      {"Resolva em inteiros cada equacao: de uma solucao e o passo ate a seguinte, ou mostre que "
       "nao ha solucao.",
       72,
       {"Resolva em inteiros cada equacao:",
        "de uma solucao e o passo ate a seguinte, ou mostre que nao ha solucao."}},
      // Nothing inside parentheses, and a row never ends with an operator.
      {"diga quantas sao naturais (X >= 0 e Y >= 0).",
       30,
       {"diga quantas sao naturais", "(X >= 0 e Y >= 0)."}},
      {"o maior c sem nenhuma e 7565 = 79*98 - 79 - 98",
       30,
       {"o maior c sem nenhuma e", "7565 = 79*98 - 79 - 98"}},
      // A family's X and Y stay whole.
      {"toda solucao e X = 1 + 11t, Y = 66 - 62t",
       20,
       {"toda solucao e", "X = 1 + 11t,", "Y = 66 - 62t"}},
      // A chain longer than the row breaks before an =.
      {"1 = 1*7 - 3*2 = 1*7 - 3*(16 - 2*7) = -3*16 + 7*7",
       24,
       {"1 = 1*7 - 3*2", "= 1*7 - 3*(16 - 2*7)", "= -3*16 + 7*7"}},
      // After a part that took rows of its own, the next begins a row.
      {"3. Voltando: 1 = 1*7 - 3*2 = 1*7 - 3*(16 - 2*7), ou seja",
       24,
       {"3. Voltando:", "1 = 1*7 - 3*2", "= 1*7 - 3*(16 - 2*7),", "ou seja"}},
      // A sum longer than the row breaks before a + or -, not in a number;
      // inside parentheses never.
      {"1134903170*(-701408733) + 1836311903*433494437 = 1",
       42,
       {"1134903170*(-701408733)", "+ 1836311903*433494437", "= 1"}},
      {"3*(X - 60) = -5*(Y + 30)", 13, {"3*(X - 60)", "= -5*(Y + 30)"}},
      // Only a part longer than the row is cut.
      {"um 123456789012 dois", 5, {"um", "12345", "67890", "12", "dois"}},
      // Words glued, longer than the row: cut where the row ends, no blank
      // left at either end of a row.
      {"um (a bb c dd e f) dois", 5, {"um", "(a bb", "c dd", "e f)", "dois"}},
      // A tab moves to the next multiple of 8, and breaks as a clause does.
      {"X = 14 + 5t\tY = -7 - 3t", 40, {"X = 14 + 5t\tY = -7 - 3t"}},
      {"X = 14 + 5t\tY = -7 - 3t", 15, {"X = 14 + 5t", "Y = -7 - 3t"}},
      // An empty cell of a table is a tab more, kept.
      {"0\t16\t\t1\t0", 40, {"0\t16\t\t1\t0"}},
      // Accented letters take one column each; blanks at the ends go.
      {"não há solução ", 9, {"não há", "solução"}},
      {"", 10, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrap(c.line, c.columns), c.rows) << c.line << " in " << c.columns;
  }
}

// Every row of a line the program prints fits, and no row ends with an
// operator or an opening parenthesis, whatever the width.
TEST(Layout, NoRowEndsWantingMore) {
  const std::string line =
      "5. Se X, Y e outra solucao, 16*(X + 970) + 23*(Y - 679) = 0; dividindo por d = 1: 16*(X "
      "+ 970) = -23*(Y - 679); como 16 e 23 nao tem fator comum, 23 divide X + 970: toda solucao "
      "e X = -970 + 23t, Y = 679 - 16t, com t inteiro, e o passo de uma a seguinte e (b/d, -a/d) "
      "= (23, -16)";
  for (std::size_t columns = 30; columns <= 100; ++columns) {
    for (const std::string& row : wrap(line, columns)) {
      EXPECT_LE(row.size(), columns) << row;
      EXPECT_EQ(std::string("=+-*/(").find(row.back()), std::string::npos)
          << columns << ": " << row;
      EXPECT_FALSE(row.starts_with(' ') || row.ends_with(' ')) << row;
    }
  }
}

// The marks, written { and } here, and a no-break space as _.
std::string shown(const std::string& marked) {
  std::string out;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0) {
      out += '_';
      i += kNoBreakSpace.size() - 1;
    } else {
      out += marked[i] == kOpen ? '{' : marked[i] == kClose ? '}' : marked[i];
    }
  }
  return out;
}

TEST(Layout, ThePageGetsTheSamePartsMarked) {
  const struct {
    std::string line;
    std::string marked;
  } cases[] = {
      // A line's own parts are not boxed: the page's paragraph is their box.
      {"16X + 23Y = 97", "{16X {+_23Y}} {=_97}"},
      {"d = 1 divide c = 97:", "{d {=_1}} divide {c {=_97:}}"},
      {"Em naturais (X >= 0, Y >= 0): nenhuma solucao",
       "{Em naturais {(X_>=_0,_Y_>=_0):}} {nenhuma solucao}"},
      {"X = 14 + 5t\tY = -7 - 3t", "{X {{=_14} {+_5t}}}\t{Y {{=_-7} {-_3t}}}"},
      // A word a browser might break, after its * or its -, is a box.
      {"ou seja 16*(-10) + 23*7 = 1", "ou seja {{{16*(-10)} {+_23*7}} {=_1}}"},
      {"0\t16\t\t1\t0", "0\t16\t\t1\t0"},
      {"Gabarito", "Gabarito"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(marked(c.line)), c.marked) << c.line;
  }
}

// A row without tabs, for a monospaced font: each tab as the blanks to the
// next multiple of 8, a letter of UTF-8 one column, a table's empty cell a
// tab more.
TEST(Layout, ARowUntabbedKeepsItsColumns) {
  const struct {
    std::string_view row, untabbed;
  } cases[] = {
      {"X = 19 + 23t\tY = -9 - 16t", "X = 19 + 23t    Y = -9 - 16t"},
      {"X = 61t\tY = -19t", "X = 61t Y = -19t"},
      {"12345678\tx", "12345678        x"},
      {"0\t73\t\t1\t0", "0       73              1       0"},
      {"ção\tY", "ção     Y"},
      {"\t", "        "},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(untabbed(c.row), c.untabbed) << c.row;
  }
}

}  // namespace
}  // namespace diofantina::layout
