// A byte named as kByteEscape and two hexadecimal digits (\xHH), for the
// messages that show bytes which are not printable ASCII: one text per byte,
// made when compiled, so that naming one takes no buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "io/io.h"
#include "io/texts.h"

namespace diofantina {

namespace escaped_byte_detail {

inline constexpr std::size_t kSize = texts::kByteEscape.size() + 2;
inline constexpr std::array<char, 256 * kSize> kAll = [] {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::array<char, 256 * kSize> all{};
  char* end = all.data();
  for (std::size_t byte = 0; byte < 256; ++byte) {
    end = std::copy(texts::kByteEscape.begin(), texts::kByteEscape.end(), end);
    *end++ = kHex[byte / 16];
    *end++ = kHex[byte % 16];
  }
  return all;
}();

}  // namespace escaped_byte_detail

constexpr std::string_view escaped_byte(unsigned char byte) {
  using escaped_byte_detail::kAll;
  using escaped_byte_detail::kSize;
  return {kAll.data() + std::size_t{byte} * kSize, kSize};
}

// A read's bytes as printable ASCII, the first NumberInput::kShownBytes of
// them: others as \xHH, and a backslash doubled so that it cannot be taken
// for one of those.
struct Printable {
  std::string_view bytes;
  void write(TextOutput& out) const;
};
inline void Printable::write(TextOutput& out) const {
  for (const char ch : bytes.substr(0, NumberInput::kShownBytes)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\\') {
      out.text(texts::kEscapedBackslash);
    } else if (byte >= ' ' && byte <= '~') {
      out.text({&ch, 1});
    } else {
      out.text(escaped_byte(byte));
    }
  }
  if (bytes.size() > NumberInput::kShownBytes) {
    out.text(texts::kCutShort);
  }
}

}  // namespace diofantina
