// Telling from a Windows console key event whether it is a key press, and
// whether that key is Escape, by the same rules as the terminal decoder.
// Pure and platform-neutral, so it is tested everywhere; the Windows key
// reader fills a KeyEvent from each input record it reads.
#pragma once

#include <cstdint>

namespace diofantina {

// The fields of a console key event, with the documented values of the
// Windows API for its virtual-key codes and control-key flags.
struct KeyEvent {
  bool key_down;
  std::uint16_t virtual_key;
  char16_t character;  // UTF-16 code unit, 0 if the key gives none
  std::uint32_t control_state;
};

namespace control {
constexpr std::uint32_t kRightAlt = 0x0001;
constexpr std::uint32_t kLeftAlt = 0x0002;
constexpr std::uint32_t kRightCtrl = 0x0004;
constexpr std::uint32_t kLeftCtrl = 0x0008;
constexpr std::uint32_t kShift = 0x0010;
constexpr std::uint32_t kNumLock = 0x0020;
constexpr std::uint32_t kCapsLock = 0x0080;
constexpr std::uint32_t kEnhanced = 0x0100;
}  // namespace control

namespace vk {
constexpr std::uint16_t kBack = 0x08;
constexpr std::uint16_t kReturn = 0x0D;
constexpr std::uint16_t kShift = 0x10;
constexpr std::uint16_t kControl = 0x11;
constexpr std::uint16_t kMenu = 0x12;  // Alt
constexpr std::uint16_t kPause = 0x13;
constexpr std::uint16_t kCapital = 0x14;  // Caps Lock
constexpr std::uint16_t kEscape = 0x1B;
constexpr std::uint16_t kPrior = 0x21;  // Page Up; then Page Down, End, Home, arrows
constexpr std::uint16_t kDown = 0x28;
constexpr std::uint16_t kInsert = 0x2D;
constexpr std::uint16_t kDelete = 0x2E;
constexpr std::uint16_t kLeftWin = 0x5B;
constexpr std::uint16_t kRightWin = 0x5C;
constexpr std::uint16_t kApps = 0x5D;
constexpr std::uint16_t kF1 = 0x70;
constexpr std::uint16_t kF24 = 0x87;
constexpr std::uint16_t kNumLock = 0x90;
constexpr std::uint16_t kScroll = 0x91;
constexpr std::uint16_t kLeftShift = 0xA0;  // through Right Alt, 0xA5
constexpr std::uint16_t kRightMenu = 0xA5;
}  // namespace vk

enum class EventKind {
  kEscape,  // Escape pressed, alone or with Shift or Ctrl; or Ctrl+[
  kOther,   // any other key pressed
  kSkip,    // a release, a modifier alone, or a key that gives nothing
};

// `high_surrogate` says that the last event gave the first half of a
// character outside the BMP, which ends with the next one; start it false.
EventKind decode_windows_key_event(const KeyEvent& e, bool& high_surrogate);

}  // namespace diofantina
