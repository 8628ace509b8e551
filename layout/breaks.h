// Where a line of the program's text may break when it is laid out in rows
// narrower than the line: on paper, on a phone, in a terminal. One rule for
// every writer:
//   - a line breaks at a blank, and rather at one after , ; or : or a tab;
//   - a row never ends with an operator (= + - * / < > <= >=) or an opening
//     parenthesis, and nothing inside parentheses breaks;
//   - an expression (an equation, a family's X or Y, a chain of identities)
//     stays whole; one longer than the row breaks before an =, so that the
//     next row begins with "= ...", and a sum longer than the row before
//     its + or - (outside parentheses), so that no number is cut;
//   - only a part longer than the row is cut.
// Pure: no I/O.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace diofantina::layout {

// What comes before a word, from the one that never breaks to the one that
// breaks first.
enum class Gap : unsigned char {
  kGlued,   // a blank inside a term or parentheses: never a break
  kTerm,    // the blank before a + or - of a sum, outside parentheses
  kChain,   // the blank before an = of an expression
  kWord,    // a blank between two words or expressions
  kClause,  // the blank after , ; or :
  kTab,     // a tab, which breaks as kClause does
};

struct Word {
  std::string_view text;
  Gap before;    // for the line's first word, kClause
  int tabs = 0;  // for kTab, how many: a table's empty cell is a tab more
};

// The words of `line`, split at its blanks and tabs (a run of blanks counts
// as one, a run of tabs as its tabs), each with what comes before it.
std::vector<Word> words(std::string_view line);

// `line` in rows of at most `columns` columns (a letter of UTF-8 takes one,
// a tab moves to the next multiple of 8). A part goes whole on the row if it
// fits, else whole on the next row; a part longer than a row takes rows of
// its own, laid out by its parts in turn, and only a word longer than a row
// is cut. The blank where a row breaks is left out.
std::vector<std::string> wrap(std::string_view line, std::size_t columns);

// The columns `line` takes: a letter of UTF-8 one, a tab to the next
// multiple of 8. A line that fits in `columns` is its own one row.
std::size_t columns_of(std::string_view line);

// A row of wrap() with each tab as the blanks up to the next multiple of 8
// columns, for a writer that has no tabs (in a monospaced font).
std::string untabbed(std::string_view row);

// `line` marked for a page that lays it out by the same rule: between
// kOpen and kClose each part that may break inside (a clause, a chain), and
// each that never does but where it is longer than the line (words glued,
// a word with an operator or a parenthesis, inside which a browser may
// break: "8*" and "(34"); a blank where the line never breaks as U+00A0,
// the others as they are. The page shows each marked part as a box kept
// whole where it fits.
inline constexpr char kOpen = '\x01';
inline constexpr char kClose = '\x02';
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
std::string marked(std::string_view line);

}  // namespace diofantina::layout
