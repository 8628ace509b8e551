// The escapers of the files for import and print: each character that a
// markup reserves, alone and among others, even where the program's own
// texts never hold it.
#include "formats/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace diofantina {
namespace {

// One row of a table: the input and the exact output wanted. Both are views of string literals,
// which live as long as the program, so a row owns no text.
struct Case {
  std::string_view text;
  std::string_view escaped;
};

// Scanning from the left, a two-character comparison wins over its first character alone: >==
// becomes the symbol for >= and a plain =. Text already escaped is escaped again, so escaping
// twice changes it.
TEST(Markup, HtmlEscapesItsFiveAndWritesTheComparisonsAsSymbols) {
  const Case cases[] = {
      {"X + Y", "X + Y"},
      {"a & b", "a &amp; b"},
      {"<p>", "&lt;p&gt;"},
      {"\"x\"", "&quot;x&quot;"},
      {"it's", "it&#39;s"},
      {"X >= 0 e Y <= 3", "X &ge; 0 e Y &le; 3"},
      {"X > 0, Y < 0", "X &gt; 0, Y &lt; 0"},
      {">==", "&ge;="},
      {"<>=", "&lt;&ge;"},
      {"&amp;", "&amp;amp;"},
      {"não é", "não é"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markup::html(c.text), c.escaped) << c.text;
  }
}

// The > is escaped too, since XML allows no bare ]]> in character data.
TEST(Markup, XmlEscapesWhatWouldEndOrStartMarkup) {
  const Case cases[] = {
      {"Exercício 1: 3X + 5Y = 7", "Exercício 1: 3X + 5Y = 7"},
      {"a & b", "a &amp; b"},
      {"</text>", "&lt;/text&gt;"},
      {"\"", "&quot;"},
      {"]]>", "]]&gt;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markup::xml(c.text), c.escaped) << c.text;
  }
}

// A section ends at its first ]]> and has no escape for it, so the text is cut between ]] and >,
// and a new section opens with the >. A bare ]] needs no cut.
TEST(Markup, CdataHoldsAnyTextWhole) {
  const Case cases[] = {
      {"<p>x</p>", "<![CDATA[<p>x</p>]]>"},
      {"", "<![CDATA[]]>"},
      {"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
      {"]]>]]>", "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
      {"]]", "<![CDATA[]]]]>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markup::cdata(c.text), c.escaped) << c.text;
  }
}

// Moodle's cloze syntax reserves } # ~ / " and \ inside a blank.
TEST(Markup, ClozeEscapesWhatItsBlanksReserve) {
  // The opening brace stays as it is. A backslash is doubled, so \} becomes \\\}: two characters
  // for the backslash, two for the brace.
  const Case cases[] = {
      {"Sim", "Sim"},
      {"-16", "-16"},
      {"}", "\\}"},
      {"#", "\\#"},
      {"~", "\\~"},
      {"/", "\\/"},
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"a}b#c~d", R"(a\}b\#c\~d)"},
      {R"(\})", R"(\\\})"},
      {"{1:NUMERICAL:=3}", "{1:NUMERICAL:=3\\}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markup::cloze(c.text), c.escaped) << c.text;
  }
}

// The braces in \textbackslash{} belong to the command: escaping them in a second pass would print
// them.
TEST(Markup, LatexPrintsItsSpecialCharactersAsThemselves) {
  const Case cases[] = {
      {"Lista de 10 exercícios", "Lista de 10 exercícios"},
      {"X >= 0 e Y <= 3", "X $\\geq$ 0 e Y $\\leq$ 3"},
      {"\\", "\\textbackslash{}"},
      {"{x}", "\\{x\\}"},
      {"# $ % & _", R"(\# \$ \% \& \_)"},
      {"~", "\\textasciitilde{}"},
      {"^", "\\textasciicircum{}"},
      {"mdc(|a|, |b|) = 1", "mdc(|a|, |b|) = 1"},
      {"100%", "100\\%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(markup::latex(c.text), c.escaped) << c.text;
  }
}

}  // namespace
}  // namespace diofantina
