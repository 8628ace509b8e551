#include "console/windows_key_events.h"

#include "dialogue/io.h"

namespace diofantina {

namespace {

constexpr DecodedEvent key(int code) {
  return {DecodedEvent::Kind::kKey, code};
}
constexpr DecodedEvent skip() {
  return {DecodedEvent::Kind::kSkip, 0};
}

bool is_modifier_alone(std::uint16_t v) {
  return v == vk::kShift || v == vk::kControl || v == vk::kMenu || v == vk::kCapital ||
         v == vk::kNumLock || v == vk::kScroll || v == vk::kLeftWin || v == vk::kRightWin ||
         (v >= vk::kLeftShift && v <= vk::kRightMenu);
}

// Keys that give no character and whose first code is 0, as on a terminal.
bool is_extended(std::uint16_t v) {
  return (v >= vk::kPrior && v <= vk::kDown) || v == vk::kInsert || v == vk::kDelete ||
         (v >= vk::kF1 && v <= vk::kF24) || v == vk::kPause || v == vk::kApps;
}

}  // namespace

DecodedEvent decode_windows_key_event(const KeyEvent& e, char16_t& high_surrogate) {
  if (!e.key_down || is_modifier_alone(e.virtual_key)) {
    return skip();
  }
  const bool alt = (e.control_state & (control::kLeftAlt | control::kRightAlt)) != 0;
  // AltGr reaches the console as Right Alt with Left Ctrl; with a character
  // it is that character (AltGr+2 is @ on many layouts), not an Alt combination.
  const bool alt_gr = (e.control_state & control::kRightAlt) != 0 &&
                      (e.control_state & control::kLeftCtrl) != 0 && e.character != 0;
  if (alt && !alt_gr) {
    return key(0);  // Alt+Escape among them
  }
  if (e.virtual_key == vk::kEscape) {
    return key(kEscape);  // alone, with Shift or with Ctrl
  }
  if (is_extended(e.virtual_key)) {
    return key(0);
  }
  const char16_t c = e.character;
  if (c >= 0xD800 && c <= 0xDBFF) {
    high_surrogate = c;  // the character ends with the next event
    return skip();
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    const char16_t high = high_surrogate;
    high_surrogate = 0;
    if (high == 0) {
      return skip();  // half a character
    }
    return key(0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00));
  }
  high_surrogate = 0;
  if (c == 0) {
    return skip();  // Ctrl with most digit keys, and other keys with no code
  }
  return key(c);
}

}  // namespace diofantina
