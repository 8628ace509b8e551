#include "classroom/answer_forms.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/number_reader.h"

namespace diofantina {

namespace {

// ---- Words -------------------------------------------------------------------

struct Token {
  enum class Type { kNumber, kLetter, kSymbol };
  Type type = Type::kSymbol;
  char c = 0;                   // a letter, in lower case, or a symbol
  std::uint64_t magnitude = 0;  // a number's, or kTooLarge
  bool blank_before = false;
  std::string_view text{};

  [[nodiscard]] bool is(char symbol) const { return type == Type::kSymbol && c == symbol; }
  [[nodiscard]] bool is_letter(char letter) const { return type == Type::kLetter && c == letter; }
  [[nodiscard]] bool is_sign() const { return is('-') || is('+'); }
  [[nodiscard]] bool is_parameter() const {
    return type == Type::kLetter && (c == 't' || c == 'k' || c == 'n' || c == 'm');
  }
  [[nodiscard]] bool is_name() const { return is_letter('x') || is_letter('y'); }
};

using Tokens = std::span<const Token>;

constexpr std::uint64_t kMostMagnitude = std::uint64_t{1} << 63;  // of INT64_MIN
constexpr std::uint64_t kTooLarge = kMostMagnitude + 1;

// The minus signs of typeset text, in UTF-8: U+2212 and U+2013.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";
constexpr std::string_view kEnDash = "\xE2\x80\x93";

// The line's words and signs; false for a byte that belongs to none.
bool split(std::string_view line, std::vector<Token>& tokens) {
  bool blank = false;
  for (std::size_t at = 0; at < line.size();) {
    const char ch = line[at];
    if (is_blank(ch)) {
      blank = true;
      ++at;
      continue;
    }
    Token token{.blank_before = blank};
    blank = false;
    const std::size_t begin = at;
    if (ch >= '0' && ch <= '9') {
      token.type = Token::Type::kNumber;
      for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        const auto digit = static_cast<std::uint64_t>(line[at] - '0');
        const bool fits = token.magnitude <= (kMostMagnitude - digit) / 10;
        token.magnitude = fits ? token.magnitude * 10 + digit : kTooLarge;
      }
    } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
      token.type = Token::Type::kLetter;
      token.c = static_cast<char>(ch | 0x20);
      ++at;
    } else if (std::string_view("()=,;+-*").find(ch) != std::string_view::npos) {
      token.c = ch;
      ++at;
    } else if (line.substr(at, 3) == kMinusSign || line.substr(at, 3) == kEnDash) {
      token.c = '-';
      at += 3;
    } else {
      return false;
    }
    token.text = line.substr(begin, at - begin);
    tokens.push_back(token);
  }
  return true;
}

// ---- Expressions -------------------------------------------------------------

// v0 + vt*p, as read: "20 + 9t", "9t + 20", "-t", "5".
struct Linear {
  std::int64_t v0 = 0;
  std::int64_t vt = 0;
  char parameter = 0;  // 0 when there is no term in p
  bool out_of_range = false;
};

// A sign and a magnitude as an int64; out of range beyond it.
std::int64_t signed_value(bool negative, std::uint64_t magnitude, bool& out_of_range) {
  if (magnitude > kMostMagnitude || (!negative && magnitude == kMostMagnitude)) {
    out_of_range = true;
    return 0;
  }
  // Modular, as C++20 defines it: 2^63 negated is INT64_MIN.
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

// At most one constant term and one in the parameter, either first, each
// after its sign: "20 + 9t", "-15 - 7t", "9*t + 20", "0 + 1t".
bool read_linear(Tokens tokens, Linear& value) {
  bool constant = false;
  std::size_t i = 0;
  while (i < tokens.size()) {
    bool negative = false;
    if (tokens[i].is_sign()) {
      negative = tokens[i].is('-');
      ++i;
    } else if (i > 0) {
      return false;  // two terms with no sign between them
    }
    std::uint64_t magnitude = 1;
    const bool number = i < tokens.size() && tokens[i].type == Token::Type::kNumber;
    if (number) {
      magnitude = tokens[i++].magnitude;
      if (i + 1 < tokens.size() && tokens[i].is('*') && tokens[i + 1].is_parameter()) {
        ++i;
      }
    }
    if (i < tokens.size() && tokens[i].is_parameter()) {
      if (value.parameter != 0) {
        return false;
      }
      value.parameter = tokens[i++].c;
      value.vt = signed_value(negative, magnitude, value.out_of_range);
    } else if (number && !constant) {
      constant = true;
      value.v0 = signed_value(negative, magnitude, value.out_of_range);
    } else {
      return false;
    }
  }
  return i > 0;
}

// One number, its sign written against it: "32", "-8".
bool is_signed_number(Tokens tokens) {
  if (tokens.size() == 2) {
    return tokens[0].is_sign() && tokens[1].type == Token::Type::kNumber && !tokens[1].blank_before;
  }
  return tokens.size() == 1 && tokens[0].type == Token::Type::kNumber;
}

// X's or Y's part: "x = 20 + 9t", or the expression alone.
struct Part {
  char name = 0;  // 'x', 'y', or 0 when not named
  Linear value;
};

bool read_part(Tokens tokens, bool may_name, Part& part) {
  if (tokens.size() >= 2 && tokens[0].is_name() && tokens[1].is('=')) {
    if (!may_name) {
      return false;
    }
    part.name = tokens[0].c;
    tokens = tokens.subspan(2);
  }
  return read_linear(tokens, part.value);
}

// Where the second part begins when nothing separates the two but blanks:
// at its name ("X=32 Y=8"), or at the second of two numbers ("32 -8");
// 0 if nowhere.
std::size_t second_part(Tokens tokens) {
  if (!tokens.empty() && tokens[0].is_name()) {
    for (std::size_t k = 2; k + 1 < tokens.size(); ++k) {
      if (tokens[k].is_name() && tokens[k + 1].is('=')) {
        return k;
      }
    }
    return 0;
  }
  for (std::size_t k = 1; k < tokens.size(); ++k) {
    if (tokens[k].blank_before && is_signed_number(tokens.first(k)) &&
        is_signed_number(tokens.subspan(k))) {
      return k;
    }
  }
  return 0;
}

}  // namespace

TypedAnswer read_answer(std::string_view line) {
  std::vector<Token> words;
  if (!split(line, words)) {
    return {};
  }
  if (words.size() == 1 && words[0].is_letter('n')) {
    return {.kind = TypedAnswer::Kind::kNone};
  }
  Tokens rest(words);
  // "(x, y) = (20 + 9t, -15 - 7t)"
  const bool prefixed = rest.size() > 6 && rest[0].is('(') && rest[1].is_letter('x') &&
                        rest[2].is(',') && rest[3].is_letter('y') && rest[4].is(')') &&
                        rest[5].is('=');
  if (prefixed) {
    rest = rest.subspan(6);
  }
  const bool parenthesized = rest.size() >= 2 && rest.front().is('(') && rest.back().is(')');
  if (parenthesized) {
    rest = rest.subspan(1, rest.size() - 2);
  }
  std::size_t separator = 0;
  int separators = 0;
  for (std::size_t k = 0; k < rest.size(); ++k) {
    if (rest[k].is('(') || rest[k].is(')')) {
      return {};
    }
    if (rest[k].is(',') || rest[k].is(';')) {
      separator = k;
      ++separators;
    }
  }
  Tokens first;
  Tokens second;
  if (separators == 1) {
    first = rest.first(separator);
    second = rest.subspan(separator + 1);
    // "32,8" is 32.8 where a comma is the decimal point.
    if (!parenthesized && !prefixed && rest[separator].is(',') && second.size() == 1 &&
        second[0].type == Token::Type::kNumber && !second[0].blank_before &&
        is_signed_number(first)) {
      return {.kind = TypedAnswer::Kind::kDecimalComma,
              .negative = first.front().is('-'),
              .whole = first.back().text,
              .fraction = second[0].text};
    }
  } else if (separators == 0) {
    const std::size_t k = second_part(rest);
    if (k == 0) {
      return {};
    }
    first = rest.first(k);
    second = rest.subspan(k);
  } else {
    return {};
  }
  Part x;
  Part y;
  if (!read_part(first, !prefixed, x) || !read_part(second, !prefixed, y) ||
      (x.name == 0) != (y.name == 0) || (x.name != 0 && x.name == y.name)) {
    return {};
  }
  if (x.name == 'y') {
    std::swap(x, y);
  }
  const char parameter = x.value.parameter != 0 ? x.value.parameter : y.value.parameter;
  if (y.value.parameter != 0 && y.value.parameter != parameter) {
    return {};
  }
  if (x.value.out_of_range || y.value.out_of_range) {
    return {.kind = TypedAnswer::Kind::kOutOfRange};
  }
  return {.kind = parameter == 0 ? TypedAnswer::Kind::kPair : TypedAnswer::Kind::kFamily,
          .family = {x.value.v0, x.value.vt, y.value.v0, y.value.vt},
          .parameter = parameter};
}

}  // namespace diofantina
