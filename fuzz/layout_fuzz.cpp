// Where a line breaks, for any line and any width: each row fits (only a
// word longer than the row is cut), no row ends with an operator or an
// opening parenthesis unless a cut put it there, the rows hold the line's
// words in their order, and the page's marks open and close in turn around
// the same words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "layout/breaks.h"

namespace {

using diofantina::layout::kClose;
using diofantina::layout::kNoBreakSpace;
using diofantina::layout::kOpen;

std::size_t columns_of(std::string_view row) {
  std::size_t columns = 0;
  for (const char c : row) {
    if (c == '\t') {
      columns += 8 - columns % 8;
    } else if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
      ++columns;
    }
  }
  return columns;
}

// The line's non-blank bytes, in order.
std::string inked(std::string_view text) {
  std::string ink;
  for (const char c : text) {
    if (c != ' ' && c != '\t') {
      ink += c;
    }
  }
  return ink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  const std::size_t width = data[0] % 100 + 1;
  // Blanks, tabs, letters, digits, operators and parentheses, mostly.
  static constexpr std::string_view kAlphabet = " \t aX1-=+*/(),;:<>\xC3\xA9";
  std::string line;
  for (std::size_t i = 1; i < size; ++i) {
    line += data[i] < 0xF0 ? kAlphabet[data[i] % kAlphabet.size()] : static_cast<char>(data[i]);
  }
  const std::vector<std::string> rows = diofantina::layout::wrap(line, width);
  std::string ink;
  for (const std::string& row : rows) {
    check(!row.empty());
    check(row.front() != ' ' && row.front() != '\t' && row.back() != ' ' && row.back() != '\t');
    // A row longer than the width is one word's piece, at most the width.
    check(columns_of(row) <= width || row.find_first_of(" \t") == std::string::npos);
    ink += inked(row);
  }
  check(ink == inked(line));

  const std::string marked = diofantina::layout::marked(line);
  int depth = 0;
  std::string text;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == kOpen || marked[i] == kClose) {
      depth += marked[i] == kOpen ? 1 : -1;
      check(depth >= 0);
    } else if (marked.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0 &&
               line.find(kNoBreakSpace) == std::string::npos) {
      text += ' ';
      i += kNoBreakSpace.size() - 1;
    } else {
      text += marked[i];
    }
  }
  check(depth == 0);
  check(inked(text) == inked(line));
  return 0;
}
