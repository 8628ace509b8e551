// The continue-or-quit key, read from the console itself (the controlling
// terminal, or CONIN$ on Windows), so it works when standard input is
// redirected. One implementation per system, chosen by the build.
#pragma once

#include <cstddef>

#include "io/io.h"

namespace diofantina {

// There is one console per process, and the signal or control handlers that
// put its mode back need its state in file scope anyway; so all of the state
// lives in the implementation's file scope and this class has none. Make one
// at a time: a second one alive at once would share the first one's console.
class ConsoleKeySource final : public KeySource {
 public:
  ConsoleKeySource() = default;
  ~ConsoleKeySource() override;
  ConsoleKeySource(const ConsoleKeySource&) = delete;
  ConsoleKeySource& operator=(const ConsoleKeySource&) = delete;

  bool has_console() override;
  Key read_key() override;
  // Bytes that came with the last key, when standard input reads from the
  // same terminal: they were typed for the next number or answer. Copies
  // up to `size` of them, at most one line, into buf, forgets them, and
  // shows them on the terminal as its echo would have, since they came
  // while it echoed nothing. None on Windows, whose console events keep
  // nothing of the sort.
  std::size_t take_typed_ahead(char* buf, std::size_t size);
};

}  // namespace diofantina
