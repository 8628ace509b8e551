// A signed integer of 128 bits, for the sums of products that a student's
// answer makes: a*x + b*y with x and y of 64 bits reaches 2^95, where 64
// bits would wrap and a wrong answer could be called right. Two halves of
// 64 bits in two's complement, with no compiler's extension, so that every
// platform computes the same.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace diofantina {

// |n|, which 64 bits hold for every int64.
constexpr std::uint64_t magnitude(std::int64_t n) {
  const auto bits = static_cast<std::uint64_t>(n);
  return n < 0 ? 0 - bits : bits;
}
// |n| of an int, signed: 2^31 fits in 64 bits.
constexpr std::int64_t magnitude(int n) {
  return n < 0 ? -std::int64_t{n} : n;
}

class Wide {
 public:
  constexpr Wide() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): every int64 is a Wide
  constexpr Wide(std::int64_t value)
      : high_(value < 0 ? ~std::uint64_t{0} : 0), low_(static_cast<std::uint64_t>(value)) {}

  // a * b, exact.
  static constexpr Wide product(std::int64_t a, std::int64_t b) {
    constexpr std::uint64_t kHalf = 0xFFFFFFFF;
    const std::uint64_t u = magnitude(a);
    const std::uint64_t v = magnitude(b);
    const std::uint64_t low_low = (u & kHalf) * (v & kHalf);
    const std::uint64_t low_high = (u & kHalf) * (v >> 32U);
    const std::uint64_t high_low = (u >> 32U) * (v & kHalf);
    const std::uint64_t middle = (low_low >> 32U) + (low_high & kHalf) + (high_low & kHalf);
    const Wide p((u >> 32U) * (v >> 32U) + (low_high >> 32U) + (high_low >> 32U) + (middle >> 32U),
                 middle << 32U | (low_low & kHalf));
    return (a < 0) != (b < 0) ? -p : p;
  }

  friend constexpr Wide operator+(Wide p, Wide q) {
    const std::uint64_t low = p.low_ + q.low_;
    return {p.high_ + q.high_ + (low < p.low_ ? 1U : 0U), low};
  }
  friend constexpr Wide operator-(Wide p) {
    const std::uint64_t low = ~p.low_ + 1;
    return {~p.high_ + (low == 0 ? 1U : 0U), low};
  }
  friend constexpr bool operator==(Wide p, Wide q) = default;

  [[nodiscard]] constexpr bool negative() const { return high_ >> 63U != 0; }

  // The value, when 64 bits hold it.
  [[nodiscard]] constexpr std::optional<std::int64_t> narrow() const {
    if (high_ != Wide(static_cast<std::int64_t>(low_)).high_) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(low_);
  }

  // A sign and 39 digits: the most that decimal() writes.
  static constexpr std::size_t kMostChars = 40;
  // In decimal, as std::to_chars writes an integer, into [first, first +
  // kMostChars); returns the end.
  constexpr char* decimal(char* first) const {
    // The magnitude in four pieces of 32 bits, the highest first, divided
    // by 10^9 in turn: nine digits at a time, the lowest first.
    constexpr std::uint64_t kNine = 1000000000;
    const Wide m = negative() ? -*this : *this;
    std::array<std::uint64_t, 4> pieces = {m.high_ >> 32U, m.high_ & 0xFFFFFFFF, m.low_ >> 32U,
                                           m.low_ & 0xFFFFFFFF};
    std::array<char, kMostChars> reversed{};
    std::size_t n = 0;
    bool more = true;
    while (more) {
      std::uint64_t rest = 0;
      for (std::uint64_t& piece : pieces) {
        const std::uint64_t part = rest << 32U | piece;
        piece = part / kNine;
        rest = part % kNine;
      }
      more = std::any_of(pieces.begin(), pieces.end(), [](std::uint64_t p) { return p != 0; });
      for (int i = 0; i < 9 && (more || rest != 0 || n == 0); ++i) {
        reversed[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
    }
    if (negative()) {
      *first++ = '-';
    }
    return std::reverse_copy(reversed.begin(), reversed.begin() + static_cast<std::ptrdiff_t>(n),
                             first);
  }

 private:
  constexpr Wide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

}  // namespace diofantina
