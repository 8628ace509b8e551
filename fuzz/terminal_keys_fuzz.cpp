// The terminal key decoder over arbitrary byte streams, driven the way the key
// reader drives it: bytes arrive one at a time, and a pause makes the decision
// final.
// It must never use a byte past the key it returns, never say Escape unless
// the key was Escape, never ask for more when no more is coming, and take as
// many bytes for a character as the table of well-formed UTF-8 gives.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "check.h"
#include "console/terminal_keys.h"

namespace {

using diofantina::decode_terminal_key;
using diofantina::Decoded;

// The byte forms of Escape: alone, or reported with its code (27, or '[' with
// Ctrl) as "CSI code ; modifiers u" or "CSI 27 ; modifiers ; code ~".
bool is_escape(std::span<const unsigned char> k) {
  if (k.size() == 1) {
    return k[0] == 0x1B;
  }
  const std::string_view s(reinterpret_cast<const char*>(k.data()), k.size());
  if (s.size() < 4 || s.substr(0, 2) != "\x1b[" || (s.back() != 'u' && s.back() != '~')) {
    return false;
  }
  return s.find("27") != std::string_view::npos || s.find("91") != std::string_view::npos;
}

// The bytes of the character `s` begins with: its whole sequence when it is
// one of Unicode's well-formed UTF-8 sequences, else its first byte alone.
std::size_t character_length(std::span<const unsigned char> s) {
  const unsigned char lead = s[0];
  std::size_t length = 1;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  }
  if (length == 1 || s.size() < length || s[1] < low || s[1] > high) {
    return 1;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (s[i] < 0x80 || s[i] > 0xBF) {
      return 1;
    }
  }
  return length;
}

// How the bytes of `pending` that make its first key must be decoded, where a
// model can say: a character, or ESC and a character (Alt with it).
void check_characters(std::span<const unsigned char> pending, const Decoded& d) {
  if (pending[0] != 0x1B) {
    check(d.kind == Decoded::Kind::kOther && d.used == character_length(pending));
  } else if (pending.size() >= 2 && pending[1] != '[' && pending[1] != 'O' && pending[1] != 0x1B) {
    check(d.kind == Decoded::Kind::kOther && d.used == 1 + character_length(pending.subspan(1)));
  }
}

// Decodes `key` again, alone and with no more to come: the answer must not
// have depended on what followed it.
void check_self_contained(std::span<const unsigned char> key, const Decoded& d) {
  const Decoded alone = decode_terminal_key(key, true);
  check(alone.kind == d.kind && alone.used == d.used);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first 8 bytes say after which of the following bytes a pause comes.
  std::uint64_t pauses = 0;
  const std::size_t head = size < 8 ? size : 8;
  for (std::size_t i = 0; i < head; ++i) {
    pauses = pauses << 8U | data[i];
  }
  const std::vector<unsigned char> stream(data + head, data + size);
  constexpr std::size_t kPending = 64;  // as much as the reader holds

  std::vector<unsigned char> pending;
  std::size_t next = 0;
  std::size_t keys = 0;
  while (next < stream.size() || !pending.empty()) {
    if (pending.empty()) {
      pending.push_back(stream[next++]);
    }
    Decoded d = decode_terminal_key(pending, false);
    check(d.kind == Decoded::Kind::kNeedMore || (d.used >= 1 && d.used <= pending.size()));
    // A plain character is complete by itself.
    check(d.kind != Decoded::Kind::kNeedMore || pending[0] == 0x1B || pending[0] >= 0x80);
    if (d.kind == Decoded::Kind::kNeedMore) {
      const bool paused = next == stream.size() || ((pauses >> (next % 64)) & 1U) != 0;
      if (!paused && pending.size() < kPending) {
        pending.push_back(stream[next++]);
        continue;
      }
      d = decode_terminal_key(pending, true);
      check(d.kind != Decoded::Kind::kNeedMore);
      check(d.used >= 1 && d.used <= pending.size());
      // A lone ESC with nothing after it is Escape itself.
      check(pending.size() != 1 || pending[0] != 0x1B || d.kind == Decoded::Kind::kEscape);
    }
    const std::span<const unsigned char> key(pending.data(), d.used);
    check_self_contained(key, d);
    check_characters(pending, d);
    if (d.kind == Decoded::Kind::kEscape || d.kind == Decoded::Kind::kOther) {
      check(d.kind != Decoded::Kind::kEscape || is_escape(key));
      ++keys;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(d.used));
  }
  check(keys <= stream.size());
  return 0;
}
