// In-memory stand-ins for the dialogue's input, output and key source, so that
// whole cycles run inside a test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "dialogue/number_reader.h"
#include "io/io.h"

namespace diofantina::testing {

class StringOutput final : public TextOutput {
 public:
  // With `accented`, the texts as the page writes them.
  explicit StringOutput(bool accented = false) { write_accented(accented); }
  bool flush() override {
    ++flushes;
    return !broken;
  }
  [[nodiscard]] bool failed() const override { return broken; }
  std::string out;
  int flushes = 0;
  bool broken = false;

 private:
  // Nothing is lent: every piece comes here.
  void overflow(std::string_view s) override { out.append(s); }
};

// Keys pressed in turn; when they run out the console goes away.
class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys(std::deque<Key> keys, bool console) : keys_(std::move(keys)), console_(console) {}
  bool has_console() override { return console_; }
  Key read_key() override {
    ++reads;
    if (keys_.empty()) {
      console_ = false;
      return Key::kLost;
    }
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
  }
  int reads = 0;

 private:
  std::deque<Key> keys_;
  bool console_;
};

// A byte source over a string, in pieces of at most `piece` bytes.
inline NumberReader::Source from_string(std::string input, std::size_t piece = SIZE_MAX) {
  return
      [input = std::move(input), piece, pos = std::size_t{0}](char* buf, std::size_t size) mutable {
        const std::size_t n = std::min({size, piece, input.size() - pos});
        std::copy_n(input.data() + pos, n, buf);
        pos += n;
        return n;
      };
}

}  // namespace diofantina::testing
