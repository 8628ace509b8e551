// The continue-or-quit key, read from the controlling terminal itself, so it
// works when standard input is redirected.
#pragma once

#include <array>
#include <cstddef>

#include "dialogue/io.h"

namespace diofantina {

class TtyKeySource final : public KeySource {
 public:
  TtyKeySource() = default;
  ~TtyKeySource() override;
  TtyKeySource(const TtyKeySource&) = delete;
  TtyKeySource& operator=(const TtyKeySource&) = delete;

  bool has_console() override;
  Key read_key() override;
  // Bytes read past the last key, to tell where it ended, when standard
  // input reads from the same terminal: they were typed for the next number.
  // Copies up to `size` of them into buf and forgets them.
  std::size_t take_typed_ahead(char* buf, std::size_t size);

 private:
  enum class Wait { kByte, kTimeout, kGone };
  Wait next_byte(int timeout_ms);
  Key read_key_in_raw_mode();
  static bool open_wake_pipe();
  // Forgets the first n bytes of pending_.
  void drop_pending(std::size_t n);
  void lose_console();

  int fd_ = -1;
  bool opened_ = false;
  bool shares_stdin_ = false;
  // Bytes read but not yet decoded; rarely more than the rest of one key.
  std::array<unsigned char, 64> pending_{};
  std::size_t pending_len_ = 0;
};

}  // namespace diofantina
