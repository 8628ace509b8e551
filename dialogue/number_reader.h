// Reading integers in the program's number syntax: blanks, an optional sign,
// then decimal, octal after "0" or hexadecimal after "0x"/"0X", ending at a
// blank or at the end of the input, which stays unread. A word with
// anything else right after its digits is not a number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "io/io.h"

namespace diofantina {

// Parses one number from bytes that arrive in pieces of any size.
class NumberParser {
 public:
  enum class Result { kNeedMore, kDone, kInvalid, kOutOfRange, kEnd };

  // Consumes from [p, end) the bytes that belong to the number. kNeedMore
  // means they all did and the number may go on in the next piece.
  Result feed(const char*& p, const char* end);
  // The input has ended: completes the number begun, if any.
  Result finish();
  // The number read, once feed or finish returned kDone.
  [[nodiscard]] int value() const { return value_; }

 private:
  enum class Phase { kBlanks, kSign, kZero, kZeroX, kDigits };
  Result ended_by(char next);
  Result complete();

  Phase phase_ = Phase::kBlanks;
  bool negative_ = false;
  unsigned base_ = 10;
  std::uint64_t magnitude_ = 0;
  int value_ = 0;
};

// Space, tab, line feed, vertical tab, form feed or carriage return: what
// ends a number, and what lies between the words of a line.
constexpr bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// What a whole word may be as a number: its range, and whether octal after
// "0" and hexadecimal after "0x" are taken (else the word is decimal).
struct WordSyntax {
  std::int64_t least;
  std::int64_t most;
  bool prefixed_bases;
};
// The equation's coefficients, here and on the command line.
inline constexpr WordSyntax kCoefficientSyntax{-2147483648, 2147483647, true};
// The numbers of an answer of --treino, where a solution may lie beyond 32
// bits.
inline constexpr WordSyntax kAnswerSyntax{INT64_MIN, INT64_MAX, true};

// A whole word read as a number: an optional sign, then digits, and nothing
// else.
struct WholeNumber {
  enum class Kind { kNumber, kNotANumber, kOutOfRange };
  Kind kind = Kind::kNotANumber;
  std::int64_t value = 0;
};
WholeNumber whole_number(std::string_view word, WordSyntax syntax);

// The words of `line`, between blanks, into `found`; how many there are,
// counted up to found.size() + 1.
template <std::size_t N>
std::size_t words(std::string_view line, std::array<std::string_view, N>& found) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && is_blank(line[at])) {
      ++at;
    }
    const std::size_t begin = at;
    while (at < line.size() && !is_blank(line[at])) {
      ++at;
    }
    if (at > begin) {
      if (n == N) {
        return N + 1;
      }
      found[n++] = line.substr(begin, at - begin);
    }
  }
  return n;
}

// The size of the line end that begins bytes[at]: 2 for \r\n, 1 for \n or
// \r (a \n that comes later is a blank line), 0 for any other byte. A
// terminal in raw mode, as at the key step, and a paste send \r for Enter.
constexpr std::size_t line_end(std::string_view bytes, std::size_t at) {
  if (bytes[at] == '\r') {
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
  }
  return bytes[at] == '\n' ? 1 : 0;
}

// A number input over a source of bytes, such as standard input.
class NumberReader final : public NumberInput {
 public:
  // Fills buf with up to size bytes; returns how many, 0 at the end of the
  // input, or a negative number if it could not be read.
  using Source = std::function<std::ptrdiff_t(char* buf, std::size_t size)>;

  // A file or a pipe, read as it stands; or typed by a person as it is read.
  enum class Kind { kFile, kTyped };

  explicit NumberReader(Source source, Kind kind = Kind::kFile)
      : source_(std::move(source)), typed_(kind == Kind::kTyped) {}

  ReadStatus read(int& value) override;
  bool exhausted() override;
  [[nodiscard]] bool typed() const override { return typed_; }
  void drop_line() override;
  [[nodiscard]] std::string_view failed_text() const override {
    return {failed_.data(), failed_size_};
  }
  ReadStatus read_line(std::string_view& line) override;

 private:
  ReadStatus read_on(NumberParser& parser, NumberParser::Result r, const char* begun, int& value);
  bool refill();
  void keep_failed(const char* from, const char* to);

  Source source_;
  bool typed_;
  ReadStatus failure_ = ReadStatus::kOk;
  bool ended_ = false;
  bool unreadable_ = false;
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  // Left uninitialised: only the pages that are used get touched (peak
  // resident memory, doc/desenvolvimento.md).
  std::array<char, std::size_t{1} << 16> buf_;
  std::array<char, kShownBytes + 1> failed_{};
  std::size_t failed_size_ = 0;
  std::array<char, kLineBytes> line_{};
  bool line_read_whole_ = false;  // the failed line read_line refused: nothing of it is left
};

}  // namespace diofantina
