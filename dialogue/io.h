// What the dialogue needs from the outside world. The console layer provides
// the real implementations; tests provide in-memory ones.
#pragma once

#include <cstdint>
#include <string_view>

namespace diofantina {

// Outcome of reading one integer. Once a read has failed, every later read
// fails at once with the same outcome and consumes nothing.
enum class ReadStatus {
  kOk,
  kEnd,      // the input ended before a number began
  kInvalid,  // something that is not a number, or a number out of range
  kError,    // the input could not be read
};

class NumberInput {
 public:
  virtual ~NumberInput() = default;
  virtual ReadStatus read(int& value) = 0;
  // Skips blanks; true when the input has failed or nothing else is left.
  // The next read then says which.
  virtual bool exhausted() = 0;
};

class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void text(std::string_view s) = 0;
  virtual void number(std::int64_t n) = 0;
  // Writes out whatever is held. False once any write has failed.
  virtual bool flush() = 0;
  [[nodiscard]] virtual bool failed() const = 0;
};

// The code of Escape, the key that ends the run.
constexpr int kEscape = 27;

struct Key {
  enum class Kind {
    kCode,  // a key was read; its first code is in `code`
    kLost,  // the console went away while waiting
  };
  Kind kind;
  int code;
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // Whether there is a console to read a key from (false after it was lost).
  virtual bool has_console() = 0;
  // Waits for one key. Only called when has_console() is true.
  virtual Key read_key() = 0;
};

}  // namespace diofantina
