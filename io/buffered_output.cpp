#include "io/buffered_output.h"

namespace diofantina {

void BufferedOutput::gather_into(std::span<char> buffer) {
  buffer_ = buffer;
  lend(buffer_.data(), buffer_.data() + buffer_.size());
}

void BufferedOutput::overflow(std::string_view s) {
  flush();
  if (s.size() > buffer_.size()) {
    write(s);
  } else {
    text(s);
  }
}

bool BufferedOutput::flush() {
  if (filled_end() != buffer_.data()) {
    write({buffer_.data(), static_cast<std::size_t>(filled_end() - buffer_.data())});
    lend(buffer_.data(), buffer_.data() + buffer_.size());
  }
  return !failed_;
}

void BufferedOutput::write(std::string_view s) {
  // After a failure nothing more is written: the run is already lost, and a
  // full disk or a closed pipe would fail again at every piece.
  if (!failed_ && !write_out(s)) {
    failed_ = true;
  }
}

}  // namespace diofantina
