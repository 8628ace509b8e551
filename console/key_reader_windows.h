// The continue-or-quit key on Windows, read from the console itself (CONIN$),
// so it works when standard input is redirected.
#pragma once

#include "dialogue/io.h"

namespace diofantina {

class ConsoleKeySource final : public KeySource {
 public:
  ConsoleKeySource() = default;
  ~ConsoleKeySource() override;
  ConsoleKeySource(const ConsoleKeySource&) = delete;
  ConsoleKeySource& operator=(const ConsoleKeySource&) = delete;

  bool has_console() override;
  Key read_key() override;

 private:
  void lose_console();

  void* handle_ = nullptr;  // the console input, once opened
  bool opened_ = false;
  char16_t high_surrogate_ = 0;
};

}  // namespace diofantina
