#include "dialogue/number_reader.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <system_error>

#include "euclid/wide.h"

namespace diofantina {

namespace {

constexpr unsigned char kNotDigit = 0xFF;

constexpr std::array<unsigned char, 256> make_digit_table() {
  std::array<unsigned char, 256> t{};
  for (auto& v : t) {
    v = kNotDigit;
  }
  for (int c = '0'; c <= '9'; ++c) {
    t[c] = static_cast<unsigned char>(c - '0');
  }
  for (int c = 'a'; c <= 'f'; ++c) {
    t[c] = static_cast<unsigned char>(c - 'a' + 10);
    t[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
  }
  return t;
}

constexpr std::array<unsigned char, 256> kDigitValue = make_digit_table();

unsigned digit_value(char c) {
  return kDigitValue[static_cast<unsigned char>(c)];
}

// 2^31: the largest magnitude of a negative number. Accumulation stops
// growing above it, so the magnitude never overflows however long the digits.
constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 31;

constexpr std::uint64_t kPowersOfTen[] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};

// How many decimal digits begin the eight bytes at p, with their value in v.
// The eight bytes are taken as one little-endian word, so the first byte is
// its lowest.
int leading_decimal_digits(const char* p, std::uint64_t& v) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x80 * kOnes;
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  // The high bit of each byte below '0' (exact for the first such byte,
  // which is the one that counts: a borrow only reaches the bytes after it)
  // or above '9' (exact everywhere: no carry crosses a byte).
  const std::uint64_t below = (w - '0' * kOnes) & ~w & kHigh;
  const std::uint64_t above = (((w & ~kHigh) + (0x80 - ':') * kOnes) | w) & kHigh;
  const int n = std::countr_zero(below | above) / 8;
  if (n == 0) {
    v = 0;
    return 0;
  }
  // The n digits shifted to the top leave zeros in front of them; then
  // pairs, fours and the eight are combined.
  w <<= 8 * (8 - n);
  w = (w & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
  w = (w & 0x00FF00FF00FF00FF) * 6553601 >> 16;
  w = (w & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
  v = w & 0xFFFFFFFF;
  return n;
}

// Adds the digits of `base` that begin at p to the magnitude m, and moves p
// past them.
std::uint64_t accumulate(std::uint64_t m, unsigned base, const char*& p, const char* end) {
  const char* q = p;  // a local, not written back at every digit
  if (base == 10 && std::endian::native == std::endian::little) {
    // Eight bytes at a time while they are at hand: two words take any
    // 32-bit number with no branch per digit (bench/ab.sh against the digit
    // loop alone). Below the limit, m * 10^8 fits.
    while (end - q >= 8 && m <= kMagnitudeLimit) {
      std::uint64_t v = 0;
      const int n = leading_decimal_digits(q, v);
      m = m * kPowersOfTen[n] + v;
      if (n < 8) {
        p = q + n;  // the digits end in this word
        return m;
      }
      q += 8;  // a constant step: the next word is read without waiting for n
    }
  }
  for (unsigned d = 0; q < end && (d = digit_value(*q)) < base; ++q) {
    if (m <= kMagnitudeLimit) {
      m = m * base + d;
    }
  }
  p = q;
  return m;
}

}  // namespace

// The phases fall through in the order of a plain decimal, blanks, sign,
// digits, as a number is read; only 0, 0x and a piece that ends mid-number go
// round the loop again (bench/ab.sh against each phase going round the loop).
NumberParser::Result NumberParser::feed(const char*& p, const char* end) {
  if (p == end) {
    return Result::kNeedMore;
  }
  for (;;) {
    switch (phase_) {
      case Phase::kBlanks:
        while (p < end && is_blank(*p)) {
          ++p;
        }
        if (p < end && (*p == '+' || *p == '-')) {
          negative_ = *p++ == '-';
          phase_ = Phase::kSign;
        }
        if (p == end) {
          return Result::kNeedMore;
        }
        [[fallthrough]];
      case Phase::kSign:
        if (*p == '0') {
          ++p;
          phase_ = Phase::kZero;
          break;
        }
        if (*p < '1' || *p > '9') {
          return Result::kInvalid;
        }
        phase_ = Phase::kDigits;
        [[fallthrough]];
      case Phase::kDigits:
        magnitude_ = accumulate(magnitude_, base_, p, end);
        return p < end ? ended_by(*p) : Result::kNeedMore;
      case Phase::kZero:
        if (p < end && (*p == 'x' || *p == 'X')) {
          ++p;
          phase_ = Phase::kZeroX;
          break;
        }
        if (p < end && *p >= '0' && *p <= '7') {
          base_ = 8;
          phase_ = Phase::kDigits;
          break;
        }
        return p < end ? ended_by(*p) : Result::kNeedMore;  // a lone zero, so far
      case Phase::kZeroX:
        if (p == end) {
          return Result::kNeedMore;
        }
        if (digit_value(*p) >= 16) {
          return Result::kInvalid;
        }
        base_ = 16;
        phase_ = Phase::kDigits;
        break;
    }
  }
}

NumberParser::Result NumberParser::finish() {
  switch (phase_) {
    case Phase::kBlanks:
      return Result::kEnd;
    case Phase::kZero:
    case Phase::kDigits:
      return complete();
    case Phase::kSign:
    case Phase::kZeroX:
      break;
  }
  return Result::kInvalid;
}

NumberParser::Result NumberParser::ended_by(char next) {
  // A number is a whole word: "1o", "08" or "3.5" is not a number followed
  // by something else, but a typo.
  return is_blank(next) ? complete() : Result::kInvalid;
}

NumberParser::Result NumberParser::complete() {
  // A number outside the 32-bit range is refused rather than wrapped into
  // another one that nobody typed.
  const std::uint64_t limit = negative_ ? kMagnitudeLimit : kMagnitudeLimit - 1;
  if (magnitude_ > limit) {
    return Result::kOutOfRange;
  }
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude_);
  value_ = static_cast<int>(negative_ ? -signed_magnitude : signed_magnitude);
  return Result::kDone;
}

WholeNumber whole_number(std::string_view word, WordSyntax syntax) {
  std::size_t at = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    ++at;
  }
  int base = 10;
  if (syntax.prefixed_bases && word.size() - at >= 2 && word[at] == '0') {
    const bool hexadecimal = word[at + 1] == 'x' || word[at + 1] == 'X';
    base = hexadecimal ? 16 : 8;
    at += hexadecimal ? 2 : 1;
  }
  // std::from_chars takes no sign for an unsigned number, and no prefix.
  const char* const end = word.data() + word.size();
  std::uint64_t magnitude = 0;
  const auto [stop, error] = std::from_chars(word.data() + at, end, magnitude, base);
  if (at == word.size() || stop != end) {
    return {};
  }
  const std::uint64_t limit =
      negative ? diofantina::magnitude(syntax.least) : static_cast<std::uint64_t>(syntax.most);
  if (error == std::errc::result_out_of_range || magnitude > limit) {
    return {.kind = WholeNumber::Kind::kOutOfRange};
  }
  return {.kind = WholeNumber::Kind::kNumber,
          .value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude)};
}

ReadStatus NumberReader::read(int& value) {
  if (failure_ != ReadStatus::kOk) {
    return failure_;
  }
  NumberParser parser;
  const char* const begun = pos_;
  const NumberParser::Result r = parser.feed(pos_, end_);
  if (r == NumberParser::Result::kDone) {
    value = parser.value();
    return ReadStatus::kOk;
  }
  return read_on(parser, r, begun, value);
}

// The rarer part of a read: the number goes on in the next piece, or fails.
// begun: where the read began in the piece at hand.
ReadStatus NumberReader::read_on(NumberParser& parser, NumberParser::Result r, const char* begun,
                                 int& value) {
  failed_size_ = 0;
  while (r == NumberParser::Result::kNeedMore) {
    // The number's bytes so far leave with their piece: kept for a message.
    keep_failed(begun, end_);
    begun = end_;
    if (refill()) {
      begun = pos_;
      r = parser.feed(pos_, end_);
    } else {
      // A number cut short by a read error may lack digits: it is not taken.
      r = unreadable_ ? NumberParser::Result::kInvalid : parser.finish();
    }
  }
  switch (r) {
    case NumberParser::Result::kDone:
      value = parser.value();
      return ReadStatus::kOk;
    case NumberParser::Result::kEnd:
      failure_ = unreadable_ ? ReadStatus::kError : ReadStatus::kEnd;
      break;
    case NumberParser::Result::kOutOfRange:
      failure_ = ReadStatus::kOutOfRange;
      break;
    default:
      failure_ = unreadable_ ? ReadStatus::kError : ReadStatus::kInvalid;
      break;
  }
  // What was read of it, and what follows it up to a blank: from a file the
  // whole word, wherever a piece of the input ended in it; typed, as far as
  // it has arrived, since the line it is in is dropped without waiting.
  for (const char* rest = pos_;;) {
    while (rest < end_ && !is_blank(*rest)) {
      ++rest;
    }
    keep_failed(begun, rest);
    if (rest < end_ || typed_ || failed_size_ > kShownBytes || !refill()) {
      break;
    }
    begun = rest = pos_;
  }
  return failure_;
}

// Blanks before the number are not its bytes.
void NumberReader::keep_failed(const char* from, const char* to) {
  while (failed_size_ == 0 && from < to && is_blank(*from)) {
    ++from;
  }
  for (; from < to && failed_size_ < failed_.size(); ++from) {
    failed_[failed_size_++] = *from;
  }
}

void NumberReader::drop_line() {
  if (failure_ != ReadStatus::kInvalid && failure_ != ReadStatus::kOutOfRange) {
    return;
  }
  failure_ = ReadStatus::kOk;
  if (line_read_whole_) {
    line_read_whole_ = false;
    return;
  }
  // Only what has arrived: a terminal gives a line at a time, and waiting
  // for more would swallow the next line typed.
  while (pos_ < end_ && *pos_++ != '\n') {
  }
}

// A line ends where line_end() says.
ReadStatus NumberReader::read_line(std::string_view& line) {
  if (failure_ != ReadStatus::kOk) {
    return failure_;
  }
  // Blanks before the line's first word and after its last are not kept
  // and do not count against its size.
  std::size_t kept = 0;
  std::size_t words_end = 0;
  bool too_long = false;
  for (;;) {
    if (pos_ == end_ && !refill()) {
      if (unreadable_) {
        return failure_ = ReadStatus::kError;
      }
      if (words_end == 0 && !too_long) {
        return failure_ = ReadStatus::kEnd;
      }
      break;  // a last line with no line break
    }
    if (const std::size_t ends = line_end({pos_, static_cast<std::size_t>(end_ - pos_)}, 0)) {
      pos_ += ends;
      if (words_end > 0 || too_long) {
        break;
      }
      continue;  // a blank line is skipped, as blanks are before a number
    }
    const char ch = *pos_++;
    if (is_blank(ch)) {
      if (words_end > 0 && kept < line_.size()) {
        line_[kept++] = ch;
      } else if (words_end > 0) {
        kept = line_.size() + 1;  // blanks past the room: a word after them is too far
      }
      continue;
    }
    if (too_long || kept >= line_.size()) {
      too_long = true;
      continue;
    }
    line_[kept++] = ch;
    words_end = kept;
  }
  if (too_long) {
    failed_size_ = 0;
    keep_failed(line_.data(), line_.data() + line_.size());
    line_read_whole_ = true;
    return failure_ = ReadStatus::kInvalid;
  }
  line = {line_.data(), words_end};
  return ReadStatus::kOk;
}

bool NumberReader::exhausted() {
  if (failure_ != ReadStatus::kOk) {
    return true;
  }
  for (;;) {
    while (pos_ < end_ && is_blank(*pos_)) {
      ++pos_;
    }
    if (pos_ < end_) {
      return false;
    }
    if (!refill()) {
      return true;
    }
  }
}

bool NumberReader::refill() {
  // The end is final: a terminal that sent end of file is not asked again.
  if (!ended_) {
    const std::ptrdiff_t n = source_(buf_.data(), buf_.size());
    if (n > 0) {
      pos_ = buf_.data();
      end_ = pos_ + n;
      return true;
    }
    ended_ = true;
    unreadable_ = n < 0;
  }
  return false;
}

}  // namespace diofantina
