// Telling from the bytes a terminal sends where one key press ends and
// whether it was Escape.
#pragma once

#include <cstddef>
#include <span>

namespace diofantina {

struct Decoded {
  enum class Kind {
    kNeedMore,  // the bytes so far may be the start of a longer key
    kEscape,    // Escape, made of the first `used` bytes
    kOther,     // any other key, made of the first `used` bytes
    kSkip,      // the first `used` bytes are an event that is not a key
  };
  Kind kind;
  std::size_t used;
};

// Decodes the first key in `bytes`, which must not be empty. `final` says that
// no further byte is coming soon (the short wait after the last one ran out),
// so a lone Escape is Escape and an unfinished sequence ends where it is.
// Never uses more bytes than belong to the key it returns.
Decoded decode_terminal_key(std::span<const unsigned char> bytes, bool final);

}  // namespace diofantina
