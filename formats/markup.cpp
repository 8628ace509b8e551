/*
 * Escapes text in a single pass: each public function holds a table for its target syntax, and
 * replaced() does the scan for all of them. What a replacement puts in is not scanned again, so &
 * can become &amp; without its own & being escaped. Where one entry begins another, the longer
 * must stand first.
 */
#include "formats/markup.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace diofantina::markup {

namespace {

// What replaces a text that is not written as it is.
using Replacement = std::pair<std::string_view, std::string_view>;

// `text` with each text of `table` that starts at a place replaced, the
// first of the table that matches there.
std::string replaced(std::string_view text, std::span<const Replacement> table) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Replacement* found = nullptr;
    for (const Replacement& r : table) {
      if (text.substr(at).starts_with(r.first)) {
        found = &r;
        break;
      }
    }
    if (found != nullptr) {
      out.append(found->second);
      at += found->first.size();
    } else {
      // The tables' keys are ASCII, so the bytes of an accented UTF-8 letter pass through here
      // unchanged.
      out.push_back(text[at]);
      ++at;
    }
  }
  return out;
}

}  // namespace

std::string html(std::string_view text) {
  // With ">" before ">=", x>=0 would become x&gt;=0 instead of x&ge;0.
  constexpr std::array<Replacement, 7> kTable = {{
      {">=", "&ge;"},
      {"<=", "&le;"},
      {"&", "&amp;"},
      {"<", "&lt;"},
      {">", "&gt;"},
      {"\"", "&quot;"},
      {"'", "&#39;"},
  }};
  return replaced(text, kTable);
}

std::string xml(std::string_view text) {
  constexpr std::array<Replacement, 4> kTable = {{
      {"&", "&amp;"},
      {"<", "&lt;"},
      {">", "&gt;"},
      {"\"", "&quot;"},
  }};
  return replaced(text, kTable);
}

std::string cdata(std::string_view text) {
  // For a]]>b the first section holds a]] and the second >b, so neither contains the closing mark.
  constexpr std::array<Replacement, 1> kTable = {{{"]]>", "]]]]><![CDATA[>"}}};
  return "<![CDATA[" + replaced(text, kTable) + "]]>";
}

std::string cloze(std::string_view answer) {
  constexpr std::array<Replacement, 6> kTable = {{
      {"\\", "\\\\"},
      {"}", "\\}"},
      {"#", "\\#"},
      {"~", "\\~"},
      {"/", "\\/"},
      {"\"", "\\\""},
  }};
  return replaced(answer, kTable);
}

std::string latex(std::string_view text) {
  // The empty braces end a command's name, so that a letter after it is not read as part of it.
  constexpr std::array<Replacement, 12> kTable = {{
      {">=", "$\\geq$"},
      {"<=", "$\\leq$"},
      {"\\", "\\textbackslash{}"},
      {"{", "\\{"},
      {"}", "\\}"},
      {"#", "\\#"},
      {"$", "\\$"},
      {"%", "\\%"},
      {"&", "\\&"},
      {"_", "\\_"},
      {"~", "\\textasciitilde{}"},
      {"^", "\\textasciicircum{}"},
  }};
  return replaced(text, kTable);
}

}  // namespace diofantina::markup
