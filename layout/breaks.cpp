#include "layout/breaks.h"

#include <algorithm>
#include <iterator>

namespace diofantina::layout {

namespace {

constexpr std::string_view kOperators[] = {"=", "+", "-", "*", "/", "<", ">", "<=", ">=", "<-"};

bool is_operator(std::string_view word) {
  return std::find(std::begin(kOperators), std::end(kOperators), word) != std::end(kOperators);
}

// A row may not end with it: an operator, or an opening parenthesis.
bool wants_more(std::string_view word) {
  return std::string_view("=+-*/<>(").find(word.back()) != std::string_view::npos;
}

bool ends_clause(std::string_view word) {
  return std::string_view(",;:").find(word.back()) != std::string_view::npos;
}

// The blank written before `word` where it stays on the row: its tabs, or
// one space.
std::string blank(const Word& word) {
  return word.before == Gap::kTab ? std::string(static_cast<std::size_t>(word.tabs), '\t') : " ";
}

// How early a gap breaks: 0 never, then kTerm, kChain, kWord, kClause and kTab.
int level(Gap gap) {
  return gap == Gap::kTab ? static_cast<int>(Gap::kClause) : static_cast<int>(gap);
}

// The parts of words[b, e), a group all of whose gaps are below `group`:
// [b, e) split at the gaps of the highest level under it that it has.
struct Parts {
  int level;  // that level; 0 for a group that has no gap but glued ones
  std::vector<std::size_t> starts;
};

Parts parts(const std::vector<Word>& words, std::size_t b, std::size_t e) {
  int top = 0;
  for (std::size_t i = b + 1; i < e; ++i) {
    top = std::max(top, level(words[i].before));
  }
  Parts p{top, {b}};
  if (top > 0) {
    for (std::size_t i = b + 1; i < e; ++i) {
      if (level(words[i].before) == top) {
        p.starts.push_back(i);
      }
    }
  }
  return p;
}

// Calls place(begin, end) for each of the parts of a group ending at `e`.
// (box and mark call themselves through it once a level: four deep at most.)
template <typename Place>
// NOLINTNEXTLINE(misc-no-recursion): four levels deep at most
void for_each_part(const Parts& p, std::size_t e, Place place) {
  for (std::size_t i = 0; i < p.starts.size(); ++i) {
    place(p.starts[i], i + 1 < p.starts.size() ? p.starts[i + 1] : e);
  }
}

class Rows {
 public:
  Rows(const std::vector<Word>& words, std::size_t columns)
      : words_(words), columns_(std::max<std::size_t>(columns, 1)) {}

  // The line: its parts in the flow of the rows.
  std::vector<std::string> line() {
    if (!words_.empty()) {
      for_each_part(parts(words_, 0, words_.size()), words_.size(),
                    [this](std::size_t b, std::size_t e) { box(b, e); });
    }
    new_row();
    return std::move(rows_);
  }

 private:
  // The text of words[b, e) as it stands whole on a row.
  [[nodiscard]] std::string whole(std::size_t b, std::size_t e) const {
    std::string text(words_[b].text);
    for (std::size_t i = b + 1; i < e; ++i) {
      text.append(" ").append(words_[i].text);
    }
    return text;
  }

  // Words[b, e): whole where it fits, else whole on a row of its own, else
  // from a row of its own by its parts, and then the row ends.
  // NOLINTNEXTLINE(misc-no-recursion): four levels deep at most
  void box(std::size_t b, std::size_t e) {
    const std::string text = whole(b, e);
    const std::size_t width = columns_of(text);
    const std::size_t gap = row_.empty() ? 0 : gap_before(words_[b]);
    if (used_ + gap + width <= columns_) {
      put(gap == 0 ? std::string{} : blank(words_[b]), gap, text, width);
      return;
    }
    new_row();
    if (width <= columns_) {
      put({}, 0, text, width);
      return;
    }
    const Parts p = parts(words_, b, e);
    if (p.level == 0) {
      cut(text);
    } else {
      // NOLINTNEXTLINE(misc-no-recursion): four levels deep at most
      for_each_part(p, e, [this](std::size_t pb, std::size_t pe) { box(pb, pe); });
    }
    new_row();
  }

  // Columns from the row's end to `word` on the same row: a tab moves to the
  // next multiple of 8, each further one 8 more.
  [[nodiscard]] std::size_t gap_before(const Word& word) const {
    return word.before == Gap::kTab ? 8 * static_cast<std::size_t>(word.tabs) - used_ % 8 : 1;
  }

  void put(const std::string& before, std::size_t gap, const std::string& text, std::size_t width) {
    row_.append(before).append(text);
    used_ += gap + width;
  }

  // A part that never breaks but is longer than a row, in rows of
  // `columns_` letters; a blank where a row ends is left out.
  void cut(std::string_view text) {
    for (const char c : text) {
      const bool letter = (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
      if (letter && used_ == columns_) {
        trim();
        new_row();
      }
      if (c == ' ' && (row_.empty() || used_ == columns_)) {
        continue;
      }
      row_ += c;
      used_ += letter ? 1 : 0;
    }
    trim();
  }

  void trim() {
    while (row_.ends_with(' ')) {
      row_.pop_back();
      --used_;
    }
  }

  void new_row() {
    if (!row_.empty()) {
      rows_.push_back(std::move(row_));
      row_.clear();
      used_ = 0;
    }
  }

  const std::vector<Word>& words_;
  std::size_t columns_;
  std::vector<std::string> rows_;
  std::string row_;
  std::size_t used_ = 0;
};

// Whether a part that never breaks needs a box to stay whole on the page.
bool held(const std::vector<Word>& words, std::size_t b, std::size_t e) {
  return e - b > 1 || words[b].text.find_first_of("=+-*/<>()") != std::string_view::npos;
}

// NOLINTNEXTLINE(misc-no-recursion): four levels deep at most
void mark(const std::vector<Word>& words, std::size_t b, std::size_t e, bool boxed,
          std::string& out) {
  const Parts p = parts(words, b, e);
  if (p.level == 0) {
    const bool box = held(words, b, e);
    if (box) {
      out.push_back(kOpen);
    }
    out.append(words[b].text);
    for (std::size_t i = b + 1; i < e; ++i) {
      out.append(kNoBreakSpace).append(words[i].text);
    }
    if (box) {
      out.push_back(kClose);
    }
    return;
  }
  if (boxed) {
    out.push_back(kOpen);
  }
  // NOLINTNEXTLINE(misc-no-recursion): four levels deep at most
  for_each_part(p, e, [&](std::size_t pb, std::size_t pe) {
    if (pb > b) {
      out.append(blank(words[pb]));
    }
    mark(words, pb, pe, true, out);
  });
  if (boxed) {
    out.push_back(kClose);
  }
}

}  // namespace

std::vector<Word> words(std::string_view line) {
  std::vector<Word> all;
  int depth = 0;  // parentheses open
  int tabs = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    if (end == at) {
      tabs += line[at] == '\t' ? 1 : 0;
      ++at;
      continue;
    }
    const std::string_view word = line.substr(at, end - at);
    Gap gap = Gap::kClause;
    if (!all.empty()) {
      const std::string_view last = all.back().text;
      if (tabs > 0) {
        gap = Gap::kTab;
      } else if (depth == 0 && !wants_more(last) && (word == "+" || word == "-")) {
        gap = Gap::kTerm;
      } else if (depth > 0 || wants_more(last) || (is_operator(word) && word != "=")) {
        gap = Gap::kGlued;
      } else if (word == "=") {
        gap = Gap::kChain;
      } else {
        gap = ends_clause(last) ? Gap::kClause : Gap::kWord;
      }
    }
    all.push_back({word, gap, tabs});
    depth += static_cast<int>(std::count(word.begin(), word.end(), '(')) -
             static_cast<int>(std::count(word.begin(), word.end(), ')'));
    depth = std::max(depth, 0);
    tabs = 0;
    at = end;
  }
  return all;
}

std::vector<std::string> wrap(std::string_view line, std::size_t columns) {
  const std::vector<Word> all = words(line);
  return Rows(all, columns).line();
}

std::size_t columns_of(std::string_view line) {
  std::size_t column = 0;
  for (const char c : line) {
    if (c == '\t') {
      column = (column / 8 + 1) * 8;
    } else if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
      ++column;
    }
  }
  return column;
}

std::string untabbed(std::string_view row) {
  std::string out;
  std::size_t column = 0;
  for (const char c : row) {
    if (c == '\t') {
      const std::size_t next = (column / 8 + 1) * 8;
      out.append(next - column, ' ');
      column = next;
    } else {
      out.push_back(c);
      column += (c & 0xC0) != 0x80 ? 1 : 0;
    }
  }
  return out;
}

std::string marked(std::string_view line) {
  const std::vector<Word> all = words(line);
  std::string out;
  if (!all.empty()) {
    mark(all, 0, all.size(), false, out);
  }
  return out;
}

}  // namespace diofantina::layout
