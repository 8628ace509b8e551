// The number reader over arbitrary bytes, delivered in pieces, against a
// small model of the number syntax written independently of it: the value
// read, where the next read begins, and failure; the lines of an answer, and
// its numbers in 64 bits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "dialogue/number_reader.h"
#include "in_memory.h"

namespace {

using diofantina::NumberParser;
using diofantina::NumberReader;
using diofantina::ReadStatus;

struct Expected {
  ReadStatus status;
  int value;
  std::size_t next;  // where the following read begins; where a failed one's bytes begin
};

bool blank(char c) {
  return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

int digit(char c, int base) {
  int d = 99;
  if (c >= '0' && c <= '9') {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  }
  return d < base ? d : -1;
}

Expected model(std::string_view s, std::size_t i) {
  while (i < s.size() && blank(s[i])) {
    ++i;
  }
  const Expected invalid{ReadStatus::kInvalid, 0, i};
  if (i == s.size()) {
    return {ReadStatus::kEnd, 0, 0};
  }
  const bool negative = s[i] == '-';
  if (s[i] == '-' || s[i] == '+') {
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '0') {
    ++i;
    if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
      ++i;
      base = 16;
      if (i == s.size() || digit(s[i], 16) < 0) {
        return invalid;
      }
    } else if (i < s.size() && digit(s[i], 8) >= 0) {
      base = 8;
    } else if (i == s.size() || blank(s[i])) {
      return {ReadStatus::kOk, 0, i};
    } else {
      return invalid;  // a number is a whole word
    }
  } else if (i == s.size() || digit(s[i], 10) < 1) {
    return invalid;
  }
  // Leading zeros do not count; more than 12 digits never fit in 32 bits.
  std::int64_t m = 0;
  int significant = 0;
  for (; i < s.size() && digit(s[i], base) >= 0; ++i) {
    if (m > 0 || digit(s[i], base) > 0) {
      ++significant;
    }
    if (significant <= 12) {
      m = m * base + digit(s[i], base);
    }
  }
  if (i < s.size() && !blank(s[i])) {
    return invalid;
  }
  const std::int64_t v = negative ? -m : m;
  if (significant > 12 || v < INT32_MIN || v > INT32_MAX) {
    return {ReadStatus::kOutOfRange, 0, invalid.next};
  }
  return {ReadStatus::kOk, static_cast<int>(v), i};
}

// The reader: the values and the failure.
void check_reader(std::string_view input, std::size_t piece, bool probe_exhausted) {
  NumberReader reader(diofantina::testing::from_string(std::string(input), piece));
  std::size_t at = 0;
  for (;;) {
    const Expected e = model(input, at);
    if (probe_exhausted) {
      const bool rest_blank = e.status == ReadStatus::kEnd;
      check(reader.exhausted() == rest_blank);
    }
    int v = 12345;
    const ReadStatus r = reader.read(v);
    check(r == e.status);
    if (r != ReadStatus::kOk) {
      check(v == 12345);  // a failed read leaves the value alone
      if (r != ReadStatus::kEnd) {
        // Its bytes, the whole word up to a blank, wherever the pieces
        // were cut.
        std::string_view token = input.substr(e.next);
        token = token.substr(
            0, std::min(std::find_if(token.begin(), token.end(), blank) - token.begin(),
                        static_cast<std::ptrdiff_t>(diofantina::NumberInput::kShownBytes + 1)));
        const std::string_view shown = reader.failed_text();
        check(shown == token);
      }
      break;
    }
    check(v == e.value);
    at = e.next;
  }
  // Failure is sticky.
  int v = 0;
  const ReadStatus last = model(input, at).status;
  check(reader.read(v) == last && reader.read(v) == last && reader.exhausted());
}

// The parser: where each number ends, with pieces of every boundary.
void check_parser(std::string_view input, std::size_t piece) {
  std::size_t at = 0;
  for (;;) {
    const Expected e = model(input, at);
    NumberParser parser;
    NumberParser::Result r = NumberParser::Result::kNeedMore;
    while (r == NumberParser::Result::kNeedMore) {
      if (at == input.size()) {
        r = parser.finish();
        break;
      }
      const std::size_t piece_end = std::min(input.size(), (at / piece + 1) * piece);
      const char* p = input.data() + at;
      r = parser.feed(p, input.data() + piece_end);
      at = static_cast<std::size_t>(p - input.data());
      check(at <= piece_end);
      check(r != NumberParser::Result::kNeedMore || at == piece_end);
    }
    switch (r) {
      case NumberParser::Result::kDone:
        check(e.status == ReadStatus::kOk && parser.value() == e.value && at == e.next);
        continue;
      case NumberParser::Result::kEnd:
        check(e.status == ReadStatus::kEnd);
        return;
      case NumberParser::Result::kOutOfRange:
        check(e.status == ReadStatus::kOutOfRange);
        return;
      default:
        check(e.status == ReadStatus::kInvalid);
        return;
    }
  }
}

// An answer's lines, against a model: a line ends at \r\n, \r or \n; blank
// lines are skipped; blanks around the words are not kept; more than
// kLineBytes from the first word to the last is refused, and dropped.
void check_lines(std::string_view input, std::size_t piece) {
  NumberReader reader(diofantina::testing::from_string(std::string(input), piece),
                      NumberReader::Kind::kTyped);
  constexpr std::string_view kBlanks = " \t\v\f";
  std::size_t at = 0;
  for (;;) {
    std::string_view words;
    while (words.empty() && at < input.size()) {
      const std::size_t end = std::min(input.find_first_of("\r\n", at), input.size());
      words = input.substr(at, end - at);
      at = end + (end == input.size() ? 0 : input.substr(end, 2) == "\r\n" ? 2 : 1);
      const std::size_t first = words.find_first_not_of(kBlanks);
      words = first == std::string_view::npos
                  ? std::string_view()
                  : words.substr(first, words.find_last_not_of(kBlanks) + 1 - first);
    }
    std::string_view line;
    const ReadStatus r = reader.read_line(line);
    if (words.empty()) {
      check(r == ReadStatus::kEnd);
      return;
    }
    if (words.size() > diofantina::NumberInput::kLineBytes) {
      check(r == ReadStatus::kInvalid &&
            reader.failed_text() == words.substr(0, diofantina::NumberInput::kShownBytes + 1));
      reader.drop_line();
      continue;
    }
    check(r == ReadStatus::kOk && line == words);
  }
}

// The first word as an answer's number: the model's syntax, 64 bits' range.
void check_whole_number(std::string_view input) {
  using Kind = diofantina::WholeNumber::Kind;
  const std::string_view word =
      input.substr(0, std::find_if(input.begin(), input.end(), blank) - input.begin());
  const diofantina::WholeNumber n = diofantina::whole_number(word, diofantina::kAnswerSyntax);
  const ReadStatus syntax = model(word, 0).status;
  if (syntax != ReadStatus::kOk && syntax != ReadStatus::kOutOfRange) {
    check(n.kind == Kind::kNotANumber);
    return;
  }
  // A number: its magnitude, which stops growing past 2^64.
  std::size_t i = word[0] == '-' || word[0] == '+' ? 1 : 0;
  int base = 10;
  if (word.size() - i >= 2 && word[i] == '0') {
    base = word[i + 1] == 'x' || word[i + 1] == 'X' ? 16 : 8;
    i += base == 16 ? 2 : 1;
  }
  __extension__ using Wide = __int128;
  Wide m = 0;
  for (; i < word.size(); ++i) {
    m = std::min<Wide>(m * base + digit(word[i], base), Wide{1} << 64);
  }
  const Wide v = word[0] == '-' ? -m : m;
  if (v < INT64_MIN || v > INT64_MAX) {
    check(n.kind == Kind::kOutOfRange);
  } else {
    check(n.kind == Kind::kNumber && n.value == static_cast<std::int64_t>(v));
  }
}

// The first word as a coefficient on the command line: what the streaming
// parser makes of it, read whole.
void check_coefficient_word(std::string_view input) {
  using Kind = diofantina::WholeNumber::Kind;
  const std::string_view word =
      input.substr(0, std::find_if(input.begin(), input.end(), blank) - input.begin());
  const diofantina::WholeNumber n = diofantina::whole_number(word, diofantina::kCoefficientSyntax);
  NumberParser parser;
  const char* p = word.data();
  NumberParser::Result r = parser.feed(p, word.data() + word.size());
  if (r == NumberParser::Result::kNeedMore) {
    r = parser.finish();
  }
  switch (r) {
    case NumberParser::Result::kDone:
      check(n.kind == Kind::kNumber && n.value == parser.value());
      break;
    case NumberParser::Result::kOutOfRange:
      check(n.kind == Kind::kOutOfRange);
      break;
    default:
      check(n.kind == Kind::kNotANumber);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte chooses the piece size and whether to probe for the end.
  const std::size_t piece = (data[0] & 0x40U) != 0 ? 65536 : 1 + (data[0] & 0x0FU);
  const bool probe = (data[0] & 0x80U) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  check_reader(input, piece, probe);
  check_parser(input, piece);
  check_lines(input, piece);
  check_whole_number(input);
  check_coefficient_word(input);
  return 0;
}
