// The escapers of the files for import and print, for any text: each
// reads back as the text it was given, and leaves none of the characters
// its markup reserves bare.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "check.h"
#include "formats/markup.h"

namespace {

using Escape = std::pair<std::string_view, std::string_view>;  // written, and what it means

// Reads the escape of `escapes` that `escaped` holds at `at` into `text`, and
// steps past it; false, and nothing read, where none is there.
bool read_escape(std::string_view escaped, std::size_t& at, std::span<const Escape> escapes,
                 std::string& text) {
  for (const auto& [escape, meaning] : escapes) {
    if (escaped.substr(at).starts_with(escape)) {
      text += meaning;
      at += escape.size();
      return true;
    }
  }
  return false;
}

// HTML's and XML's text: every & begins an entity the escapers write, and
// no < > " is bare; read back, the text given (>= and <= as &ge; and &le;
// in HTML).
std::string entities_read(std::string_view escaped, bool html) {
  constexpr Escape kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"},  {"&gt;", ">"},  {"&quot;", "\""},
      {"&#39;", "'"}, {"&ge;", ">="}, {"&le;", "<="},
  };
  std::string text;
  for (std::size_t at = 0; at < escaped.size();) {
    const char c = escaped[at];
    check(c != '<' && c != '>' && c != '"' && (!html || c != '\''));
    if (c != '&') {
      text += c;
      ++at;
      continue;
    }
    check(read_escape(escaped, at, kEntities, text));
  }
  return text;
}

// A CDATA section split where the text held "]]>": its pieces, joined.
std::string cdata_read(std::string_view escaped) {
  constexpr std::string_view kBegin = "<![CDATA[";
  constexpr std::string_view kEnd = "]]>";
  std::string text;
  while (!escaped.empty()) {
    check(escaped.starts_with(kBegin));
    escaped.remove_prefix(kBegin.size());
    const std::size_t end = escaped.find(kEnd);
    check(end != std::string_view::npos);
    text.append(escaped.substr(0, end));
    escaped.remove_prefix(end + kEnd.size());
  }
  return text;
}

// A cloze answer: each reserved character after a backslash.
std::string cloze_read(std::string_view escaped) {
  std::string text;
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    const char c = escaped[at];
    check(c != '}' && c != '#' && c != '~' && c != '/' && c != '"');
    if (c == '\\') {
      check(at + 1 < escaped.size());
      text += escaped[++at];
    } else {
      text += c;
    }
  }
  return text;
}

// LaTeX's text: every special character inside one of the escapes.
std::string latex_read(std::string_view escaped) {
  constexpr Escape kEscapes[] = {
      {"$\\geq$", ">="},
      {"$\\leq$", "<="},
      {"\\textbackslash{}", "\\"},
      {"\\textasciitilde{}", "~"},
      {"\\textasciicircum{}", "^"},
      {"\\{", "{"},
      {"\\}", "}"},
      {"\\#", "#"},
      {"\\$", "$"},
      {"\\%", "%"},
      {"\\&", "&"},
      {"\\_", "_"},
  };
  std::string text;
  for (std::size_t at = 0; at < escaped.size();) {
    if (!read_escape(escaped, at, kEscapes, text)) {
      const char c = escaped[at++];
      check(std::string_view("\\{}#$%&_~^").find(c) == std::string_view::npos);
      text += c;
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace markup = diofantina::markup;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(entities_read(markup::html(text), true) == text);
  check(entities_read(markup::xml(text), false) == text);
  check(cdata_read(markup::cdata(text)) == text);
  check(cloze_read(markup::cloze(text)) == text);
  check(latex_read(markup::latex(text)) == text);
  return 0;
}
