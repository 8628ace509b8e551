#include "console/number_reader.h"

#include <bit>
#include <cstring>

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

bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the decimal digits that begin at p, up to eight, and moves p past
// them. The eight bytes at p must be readable. They are taken as one word:
// the first byte that is not a digit is found, and the digits before it are
// converted pairwise, then in fours, then in eights.
std::uint64_t leading_digits(const char*& p) {
  if constexpr (std::endian::native != std::endian::little) {
    return 0;  // the byte loop that follows does it all
  } else {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    // The high bit of each byte below '0' (exact for the first such byte,
    // which is the one that counts: a borrow only reaches the bytes after
    // it) or above '9' (exact everywhere: no carry crosses a byte).
    const std::uint64_t below = (w - '0' * kOnes) & ~w & kHigh;
    const std::uint64_t above = (((w & ~kHigh) + (0x80 - ':') * kOnes) | w) & kHigh;
    const std::uint64_t not_digit = below | above;
    const int n = not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8;
    if (n == 0) {
      return 0;
    }
    // The first byte is the most significant digit; shifting the n digits to
    // the top leaves zeros in front of them.
    w <<= 8 * (8 - n);
    w = (w & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    w = (w & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    w = (w & 0x0000FFFF0000FFFF) * 42949672960001 >> 32;
    p += n;
    return w & 0xFFFFFFFF;
  }
}

// 2^31: the largest magnitude of a negative number. Accumulation stops
// growing above it, so the magnitude never overflows however long the digits.
constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 31;

}  // namespace

NumberParser::Result NumberParser::feed(const char*& p, const char* end) {
  while (p < end) {
    const char ch = *p;
    switch (phase_) {
      case Phase::kBlanks:
        if (is_blank(ch)) {
          ++p;
          continue;
        }
        if (ch == '+' || ch == '-') {
          negative_ = ch == '-';
          phase_ = Phase::kSign;
          ++p;
          continue;
        }
        [[fallthrough]];
      case Phase::kSign:
        if (ch == '0') {
          phase_ = Phase::kZero;
          ++p;
          continue;
        }
        if (ch >= '1' && ch <= '9') {
          phase_ = Phase::kDigits;
          base_ = 10;
          continue;
        }
        return Result::kInvalid;
      case Phase::kZero:
        if (ch == 'x' || ch == 'X') {
          phase_ = Phase::kZeroX;
          ++p;
          continue;
        }
        if (ch >= '0' && ch <= '7') {
          phase_ = Phase::kDigits;
          base_ = 8;
          continue;
        }
        return complete();  // a lone zero; ch stays unread
      case Phase::kZeroX:
        if (digit_value(ch) >= 16) {
          return Result::kInvalid;
        }
        phase_ = Phase::kDigits;
        base_ = 16;
        continue;
      case Phase::kDigits: {
        std::uint64_t m = magnitude_;
        for (unsigned d = 0; p < end && (d = digit_value(*p)) < base_; ++p) {
          if (m <= kMagnitudeLimit) {
            m = m * base_ + d;
          }
        }
        magnitude_ = m;
        if (p < end) {
          return complete();
        }
        return Result::kNeedMore;
      }
    }
  }
  return Result::kNeedMore;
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

NumberParser::Result NumberParser::complete() {
  // A number outside the 32-bit range is refused rather than wrapped into
  // another one that nobody typed.
  const std::uint64_t limit = negative_ ? kMagnitudeLimit : kMagnitudeLimit - 1;
  if (magnitude_ > limit) {
    return Result::kInvalid;
  }
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude_);
  value_ = static_cast<int>(negative_ ? -signed_magnitude : signed_magnitude);
  return Result::kDone;
}

// The common case, read without the general parser: blanks, an optional
// sign and a decimal number of at most ten digits, followed by a byte that
// ends it, all already in the buffer. Anything else is left to the parser.
bool NumberReader::read_plain_decimal(int& value) {
  const char* p = pos_;
  while (p < end_ && is_blank(*p)) {
    ++p;
  }
  pos_ = p;
  const bool negative = p < end_ && *p == '-';
  if (p < end_ && (*p == '-' || *p == '+')) {
    ++p;
  }
  if (p == end_ || *p < '1' || *p > '9') {
    return false;
  }
  // Ten digits at most, and the byte after them must be in the buffer too.
  constexpr std::ptrdiff_t kMaxDigits = 10;
  const char* const stop = end_ - p > kMaxDigits ? p + kMaxDigits : end_ - 1;
  std::uint64_t m = 0;
  if (stop == p + kMaxDigits) {
    m = leading_digits(p);  // up to eight at once; the eight bytes are there
  }
  for (unsigned d = 0; p < stop && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) {
    m = m * 10 + d;
  }
  if (digit_value(*p) < 10 || m > (negative ? kMagnitudeLimit : kMagnitudeLimit - 1)) {
    return false;
  }
  const auto signed_magnitude = static_cast<std::int64_t>(m);
  value = static_cast<int>(negative ? -signed_magnitude : signed_magnitude);
  pos_ = p;
  return true;
}

ReadStatus NumberReader::read(int& value) {
  if (failure_ != ReadStatus::kOk) {
    return failure_;
  }
  if (read_plain_decimal(value)) {
    return ReadStatus::kOk;
  }
  NumberParser parser;
  NumberParser::Result r = parser.feed(pos_, end_);
  while (r == NumberParser::Result::kNeedMore) {
    // A number cut short by a read error may lack digits: it is not taken.
    r = refill()      ? parser.feed(pos_, end_)
        : unreadable_ ? NumberParser::Result::kInvalid
                      : parser.finish();
  }
  switch (r) {
    case NumberParser::Result::kDone:
      value = parser.value();
      return ReadStatus::kOk;
    case NumberParser::Result::kEnd:
      failure_ = unreadable_ ? ReadStatus::kError : ReadStatus::kEnd;
      break;
    default:
      failure_ = unreadable_ ? ReadStatus::kError : ReadStatus::kInvalid;
      break;
  }
  return failure_;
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
