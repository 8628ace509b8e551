// Evaluating the identities of numbers a sentence writes, such as
// "3*2 + 5*(-1) = 1" or "d = mdc(4, 6) = 2", exactly.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diofantina::testing {

// Exact for every product of two int64.
__extension__ using Int128 = __int128;

// n in decimal, written here digit by digit, apart from the program's own
// writers.
inline std::string decimal(Int128 n) {
  std::string digits;
  const bool negative = n < 0;
  do {
    const int digit = static_cast<int>(n % 10);
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    n /= 10;
  } while (n != 0);
  return negative ? "-" + digits : digits;
}

// A side of an identity: integers, + - * and an exact /, parentheses,
// unary minus and mdc(p, q); nothing else.
class Expression {
 public:
  explicit Expression(std::string_view text) : s_(text) {}
  std::optional<Int128> value() {
    std::optional<Int128> v = sum();
    blanks();
    return at_ < s_.size() ? std::nullopt : v;
  }

 private:
  void blanks() {
    while (at_ < s_.size() && s_[at_] == ' ') {
      ++at_;
    }
  }
  bool take(char c) {
    blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  std::optional<Int128> sum() {
    std::optional<Int128> v = product();
    while (v) {
      if (take('+')) {
        const auto w = product();
        v = w ? std::optional<Int128>(*v + *w) : std::nullopt;
      } else if (take('-')) {
        const auto w = product();
        v = w ? std::optional<Int128>(*v - *w) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<Int128> product() {
    std::optional<Int128> v = factor();
    while (v) {
      if (take('*')) {
        const auto w = factor();
        v = w ? std::optional<Int128>(*v * *w) : std::nullopt;
      } else if (take('/')) {
        const auto w = factor();
        if (!w || *w == 0 || *v % *w != 0) {
          return std::nullopt;  // not an exact quotient: not an identity of integers
        }
        v = *v / *w;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<Int128> factor() {
    if (take('-')) {
      const auto v = factor();
      return v ? std::optional<Int128>(-*v) : std::nullopt;
    }
    if (take('(')) {
      const auto v = sum();
      return take(')') ? v : std::nullopt;
    }
    blanks();
    if (s_.substr(at_, 4) == "mdc(") {
      at_ += 4;
      const auto p = sum();
      if (!p || !take(',')) {
        return std::nullopt;
      }
      const auto q = sum();
      if (!q || !take(')')) {
        return std::nullopt;
      }
      const auto magnitude = [](Int128 n) { return static_cast<std::int64_t>(n < 0 ? -n : n); };
      return std::gcd(magnitude(*p), magnitude(*q));
    }
    if (at_ >= s_.size() || std::isdigit(static_cast<unsigned char>(s_[at_])) == 0) {
      return std::nullopt;
    }
    Int128 v = 0;
    // Longer than any product of two int64 is not one of the program's numbers.
    for (int digits = 0; at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_])) != 0;
         ++digits) {
      if (digits == 36) {
        return std::nullopt;
      }
      v = v * 10 + (s_[at_++] - '0');
    }
    return v;
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// The chains "side = side = ..." of a sentence: the longest runs of digits,
// operators, blanks, parentheses, mdc( and '=', broken by anything else (a
// name such as X0 whole) and by a comma outside parentheses.
inline std::vector<std::vector<std::string>> chains(std::string_view sentence) {
  std::vector<std::vector<std::string>> all;
  std::vector<std::string> sides(1);
  int depth = 0;
  bool word = false;
  const auto end_chain = [&] {
    if (sides.size() > 1) {
      all.push_back(sides);
    }
    sides.assign(1, "");
    depth = 0;
  };
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    const char c = sentence[i];
    // Digits after a letter are a name's, as in X0.
    word = std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           (word && std::isdigit(static_cast<unsigned char>(c)) != 0);
    if (word && sentence.substr(i, 4) != "mdc(") {
      end_chain();
    } else if (sentence.substr(i, 4) == "mdc(") {
      sides.back() += "mdc(";
      i += 3;
      ++depth;
      word = false;
    } else if (c == '=' && (i == 0 || (sentence[i - 1] != '>' && sentence[i - 1] != '<'))) {
      sides.emplace_back();
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' ||
               c == '*' || c == '/' || c == ' ' || c == '(' || c == ')' ||
               (c == ',' && depth > 0)) {
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      sides.back() += c;
    } else {
      end_chain();
    }
  }
  end_chain();
  return all;
}

struct Identities {
  int checked = 0;  // chains with two sides or more made of numbers alone
  int false_ones = 0;
};

// The identities of numbers in `sentence`, each evaluated.
inline Identities identities(std::string_view sentence) {
  Identities found;
  for (const auto& sides : chains(sentence)) {
    std::vector<Int128> values;
    for (const std::string& side : sides) {
      if (const auto v = Expression(side).value()) {
        values.push_back(*v);
      }
    }
    if (values.size() < 2) {
      continue;  // a side with a letter in it, or a fragment
    }
    ++found.checked;
    for (const Int128 v : values) {
      if (v != values[0]) {
        ++found.false_ones;
        break;
      }
    }
  }
  return found;
}

}  // namespace diofantina::testing
