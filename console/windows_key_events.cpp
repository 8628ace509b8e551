#include "console/windows_key_events.h"

namespace diofantina {

namespace {

// The character that Escape and Ctrl+[ give.
constexpr char16_t kEscapeCharacter = 0x1B;

bool is_modifier_alone(std::uint16_t v) {
  return v == vk::kShift || v == vk::kControl || v == vk::kMenu || v == vk::kCapital ||
         v == vk::kNumLock || v == vk::kScroll || v == vk::kLeftWin || v == vk::kRightWin ||
         (v >= vk::kLeftShift && v <= vk::kRightMenu);
}

// Keys that give no character and are keys all the same, as on a terminal.
bool is_extended(std::uint16_t v) {
  return (v >= vk::kPrior && v <= vk::kDown) || v == vk::kInsert || v == vk::kDelete ||
         (v >= vk::kF1 && v <= vk::kF24) || v == vk::kPause || v == vk::kApps;
}

}  // namespace

EventKind decode_windows_key_event(const KeyEvent& e, bool& high_surrogate) {
  if (!e.key_down || is_modifier_alone(e.virtual_key)) {
    return EventKind::kSkip;
  }
  const bool alt = (e.control_state & (control::kLeftAlt | control::kRightAlt)) != 0;
  // AltGr reaches the console as Right Alt with Left Ctrl; with a character
  // it is that character (AltGr+2 is @ on many layouts), not an Alt combination.
  const bool alt_gr = (e.control_state & control::kRightAlt) != 0 &&
                      (e.control_state & control::kLeftCtrl) != 0 && e.character != 0;
  if (alt && !alt_gr) {
    return EventKind::kOther;  // Alt+Escape among them
  }
  if (e.virtual_key == vk::kEscape) {
    return EventKind::kEscape;  // alone, with Shift or with Ctrl
  }
  if (is_extended(e.virtual_key)) {
    return EventKind::kOther;
  }
  const char16_t c = e.character;
  if (c >= 0xD800 && c <= 0xDBFF) {
    high_surrogate = true;  // the character ends with the next event
    return EventKind::kSkip;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    const bool whole = high_surrogate;
    high_surrogate = false;
    return whole ? EventKind::kOther : EventKind::kSkip;  // else half a character
  }
  high_surrogate = false;
  if (c == 0) {
    return EventKind::kSkip;  // Ctrl with most digit keys, and other keys with no code
  }
  return c == kEscapeCharacter ? EventKind::kEscape : EventKind::kOther;  // Ctrl+[ is Escape
}

}  // namespace diofantina
