// Text gathered in a buffer and written out in large blocks, or, with no
// buffer, every piece at once. Where the bytes go is the front end's: a file
// descriptor, the page's terminal widget.
#pragma once

#include <span>
#include <string_view>

#include "io/io.h"

namespace diofantina {

class BufferedOutput : public TextOutput {
 public:
  BufferedOutput(const BufferedOutput&) = delete;
  BufferedOutput& operator=(const BufferedOutput&) = delete;

  bool flush() final;
  [[nodiscard]] bool failed() const final { return failed_; }

 protected:
  BufferedOutput() = default;
  ~BufferedOutput() override = default;
  // From then on text is gathered in `buffer`, which the caller owns; until
  // then every piece is written at once.
  void gather_into(std::span<char> buffer);

 private:
  // Writes all of `s`; false if it could not.
  virtual bool write_out(std::string_view s) = 0;
  void overflow(std::string_view s) final;
  void write(std::string_view s);

  std::span<char> buffer_;
  bool failed_ = false;
};

}  // namespace diofantina
