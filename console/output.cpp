#include "console/output.h"

#include <array>
#include <cstring>

#include "console/fd_io.h"

namespace diofantina {

namespace {

// "00" to "99": two digits per division.
constexpr std::array<char, 200> make_pairs() {
  std::array<char, 200> t{};
  for (std::size_t i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char>('0' + i / 10);
    t[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return t;
}
constexpr std::array<char, 200> kPairs = make_pairs();

constexpr std::uint32_t kTenTo8 = 100000000;

// Writes the eight digits of v < 10^8, leading zeros included, before `end`.
void put_eight_digits(char* end, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t two = 2 * (v % 100);
    v /= 100;
    *--end = kPairs[two + 1];
    *--end = kPairs[two];
  }
}

}  // namespace

char* format_decimal(std::int64_t n, char* buf) {
  // Work on the magnitude as unsigned, so that the most negative value is safe.
  std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  if (n < 0) {
    *buf++ = '-';
  }
  // The digits are written right to left, ending at the middle of a scratch
  // area, and then moved with one copy of fixed size. Long numbers are cut
  // into groups of eight digits, each done in 32-bit arithmetic.
  constexpr std::size_t kDigits = kDecimalRoom - 1;
  char scratch[2 * kDigits] = {};
  char* const end = scratch + kDigits;
  char* p = end;
  while (m >= kTenTo8) {
    put_eight_digits(p, static_cast<std::uint32_t>(m % kTenTo8));
    p -= 8;
    m /= kTenTo8;
  }
  auto v = static_cast<std::uint32_t>(m);
  while (v >= 100) {
    const std::uint32_t two = 2 * (v % 100);
    v /= 100;
    *--p = kPairs[two + 1];
    *--p = kPairs[two];
  }
  if (v >= 10) {
    const std::size_t two = 2 * std::size_t{v};
    *--p = kPairs[two + 1];
    *--p = kPairs[two];
  } else {
    *--p = static_cast<char>('0' + v);
  }
  std::memcpy(buf, p, kDigits);
  return buf + (end - p);
}

namespace {

// Texts up to this long are copied by copy_short.
constexpr std::size_t kShort = 64;

// Copies n bytes, n <= kShort, with a few fixed-size moves instead of a call to
// memcpy: the program's texts are short and many. The two moves of each
// size overlap rather than read past the source.
void copy_short(char* dst, const char* src, std::size_t n) {
  const auto overlapping = [&](auto chunk) {
    constexpr std::size_t k = sizeof chunk;
    std::memcpy(&chunk, src, k);
    decltype(chunk) tail;
    std::memcpy(&tail, src + n - k, k);
    std::memcpy(dst, &chunk, k);
    std::memcpy(dst + n - k, &tail, k);
  };
  struct Bytes32 {
    char b[32];
  };
  struct Bytes16 {
    char b[16];
  };
  if (n >= 32) {
    overlapping(Bytes32{});
  } else if (n >= 16) {
    overlapping(Bytes16{});
  } else if (n >= 8) {
    overlapping(std::uint64_t{});
  } else if (n >= 4) {
    overlapping(std::uint32_t{});
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      dst[i] = src[i];
    }
  }
}

}  // namespace

FdOutput::FdOutput(int fd) : FdOutput(fd, is_terminal(fd) ? Mode::kImmediate : Mode::kBuffered) {}

void FdOutput::text(std::string_view s) {
  // The common case first, with nothing to save or restore around it.
  if (mode_ == Mode::kBuffered && s.size() <= kShort && buf_.size() - used_ >= kShort) {
    copy_short(buf_.data() + used_, s.data(), s.size());
    used_ += s.size();
    return;
  }
  put(s.data(), s.size());
}

void FdOutput::number(std::int64_t n) {
  if (mode_ == Mode::kBuffered) {
    if (buf_.size() - used_ < kDecimalRoom) {
      flush();
    }
    used_ = static_cast<std::size_t>(format_decimal(n, buf_.data() + used_) - buf_.data());
    return;
  }
  char tmp[kDecimalRoom];
  const char* end = format_decimal(n, tmp);
  write_out(tmp, static_cast<std::size_t>(end - tmp));
}

void FdOutput::put(const char* s, std::size_t n) {
  if (mode_ == Mode::kImmediate) {
    write_out(s, n);
    return;
  }
  if (n > buf_.size() - used_) {
    flush();
    if (n > buf_.size()) {
      write_out(s, n);
      return;
    }
  }
  if (n <= kShort) {
    copy_short(buf_.data() + used_, s, n);
  } else {
    std::memcpy(buf_.data() + used_, s, n);
  }
  used_ += n;
}

bool FdOutput::flush() {
  if (used_ > 0) {
    write_out(buf_.data(), used_);
    used_ = 0;
  }
  return !failed_;
}

void FdOutput::write_out(const char* s, std::size_t n) {
  // After a failure nothing more is written: the run is already lost, and a
  // full disk or a closed pipe would fail again at every piece.
  if (!failed_ && !write_all(fd_, s, n)) {
    failed_ = true;
  }
}

}  // namespace diofantina
