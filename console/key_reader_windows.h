// The continue-or-quit key on Windows, read from the console itself (CONIN$),
// so it works when standard input is redirected.
#pragma once

#include <cstddef>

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

  // Bytes typed after the last key that belong to standard input; the
  // console's events keep nothing of the sort, so none.
  std::size_t take_typed_ahead(char* /*buf*/, std::size_t /*size*/) { return 0; }

 private:
  void lose_console();

  void* handle_ = nullptr;  // the console input, once opened
  bool opened_ = false;
  char16_t high_surrogate_ = 0;
};

}  // namespace diofantina
