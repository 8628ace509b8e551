#include "console/output.h"

#include <unistd.h>

#include <cstring>

#include "console/fd_io.h"

namespace diofantina {

char* format_decimal(std::int64_t n, char* buf) {
  // Work on the magnitude as unsigned, so that the most negative value is safe.
  std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  char digits[20];
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (n < 0) {
    *buf++ = '-';
  }
  const auto len = static_cast<std::size_t>(digits + sizeof digits - p);
  std::memcpy(buf, p, len);
  return buf + len;
}

FdOutput::FdOutput(int fd) : FdOutput(fd, isatty(fd) != 0 ? Mode::kImmediate : Mode::kBuffered) {}

void FdOutput::text(std::string_view s) {
  put(s.data(), s.size());
}

void FdOutput::number(std::int64_t n) {
  char tmp[20];
  const char* end = format_decimal(n, tmp);
  put(tmp, static_cast<std::size_t>(end - tmp));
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
  std::memcpy(buf_.data() + used_, s, n);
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
