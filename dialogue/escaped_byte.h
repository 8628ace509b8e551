// A byte named as kByteEscape and two hexadecimal digits (\xHH), for the
// messages that show bytes which are not printable ASCII: one text per byte,
// made when compiled, so that naming one takes no buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "dialogue/texts.h"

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

}  // namespace diofantina
