#include "console/windows_key_events.h"

#include <gtest/gtest.h>

#include <vector>

namespace diofantina {
namespace {

constexpr std::uint32_t kAltGr = control::kRightAlt | control::kLeftCtrl;

struct EventCase {
  const char* what;
  KeyEvent event;
  int code;  // -1: skipped
};

const EventCase kEvents[] = {
    {"a letter", {true, 'A', 'a', 0}, 'a'},
    {"the same letter released", {false, 'A', 'a', 0}, -1},
    {"a capital with Shift", {true, 'A', 'A', control::kShift}, 'A'},
    {"Shift alone", {true, vk::kShift, 0, control::kShift}, -1},
    {"Left Shift alone", {true, vk::kLeftShift, 0, control::kShift}, -1},
    {"Ctrl alone", {true, vk::kControl, 0, control::kLeftCtrl}, -1},
    {"Alt alone", {true, vk::kMenu, 0, control::kLeftAlt}, -1},
    {"AltGr alone", {true, vk::kMenu, 0, kAltGr | control::kEnhanced}, -1},
    {"Caps Lock", {true, vk::kCapital, 0, control::kCapsLock}, -1},
    {"Num Lock", {true, vk::kNumLock, 0, control::kNumLock | control::kEnhanced}, -1},
    {"Escape", {true, vk::kEscape, 0x1B, 0}, 27},
    {"Shift+Escape", {true, vk::kEscape, 0x1B, control::kShift}, 27},
    {"Ctrl+Escape", {true, vk::kEscape, 0x1B, control::kLeftCtrl}, 27},
    {"Right Ctrl+Escape", {true, vk::kEscape, 0x1B, control::kRightCtrl}, 27},
    {"Alt+Escape", {true, vk::kEscape, 0x1B, control::kLeftAlt}, 0},
    {"Escape released", {false, vk::kEscape, 0x1B, 0}, -1},
    {"Ctrl+[", {true, 0xDB, 0x1B, control::kLeftCtrl}, 27},
    {"Up arrow", {true, 0x26, 0, control::kEnhanced}, 0},
    {"Up arrow on the keypad", {true, 0x26, 0, control::kNumLock}, 0},
    {"Page Down", {true, 0x22, 0, control::kEnhanced}, 0},
    {"Delete", {true, vk::kDelete, 0, control::kEnhanced}, 0},
    {"Insert", {true, vk::kInsert, 0, control::kEnhanced}, 0},
    {"F1", {true, vk::kF1, 0, 0}, 0},
    {"F12", {true, vk::kF1 + 11, 0, 0}, 0},
    {"Ctrl+F1", {true, vk::kF1, 0, control::kLeftCtrl}, 0},
    {"Enter", {true, vk::kReturn, '\r', 0}, 13},
    {"Enter on the keypad", {true, vk::kReturn, '\r', control::kEnhanced}, 13},
    {"Backspace", {true, vk::kBack, 8, 0}, 8},
    {"Ctrl+C", {true, 'C', 3, control::kLeftCtrl}, 3},
    {"Ctrl+A", {true, 'A', 1, control::kRightCtrl}, 1},
    {"Ctrl+Z", {true, 'Z', 26, control::kLeftCtrl}, 26},
    {"Ctrl+2 gives no code", {true, '2', 0, control::kLeftCtrl}, -1},
    {"Ctrl+5 gives no code", {true, '5', 0, control::kLeftCtrl}, -1},
    {"Alt+x", {true, 'X', 'x', control::kLeftAlt}, 0},
    {"Alt+F4", {true, vk::kF1 + 3, 0, control::kLeftAlt}, 0},
    {"c-cedilla", {true, 0xBA, 0xE7, 0}, 0xE7},
    {"a-tilde", {true, 0xDE, 0xE3, 0}, 0xE3},
    {"AltGr+2 gives @", {true, '2', '@', kAltGr}, '@'},
    {"AltGr+E gives the euro sign", {true, 'E', 0x20AC, kAltGr}, 0x20AC},
    {"AltGr with a key that gives nothing", {true, 'Q', 0, kAltGr}, 0},
    {"a digit", {true, '7', '7', 0}, '7'},
    {"space", {true, ' ', ' ', 0}, ' '},
    // With VT input on, the console delivers an arrow as the characters of
    // ESC [ A, with no virtual key: its first event is Escape's code, so the
    // reader turns VT input off while it waits.
    {"VT input: the ESC that starts Up", {true, 0, 0x1B, 0}, 27},
    {"VT input: the [ after it", {true, 0, '[', 0}, '['},
};

TEST(DecodeWindowsKeyEvent, EachEventByTheTerminalsRules) {
  for (const auto& c : kEvents) {
    char16_t high = 0;
    const DecodedEvent t = decode_windows_key_event(c.event, high);
    if (c.code < 0) {
      EXPECT_EQ(t.kind, DecodedEvent::Kind::kSkip) << c.what;
    } else {
      EXPECT_EQ(t.kind, DecodedEvent::Kind::kKey) << c.what;
      EXPECT_EQ(t.code, c.code) << c.what;
    }
  }
}

TEST(DecodeWindowsKeyEvent, CharacterOutsideTheBmpComesInTwoEvents) {
  // U+1F600 arrives as the surrogates D83D and DE00.
  char16_t high = 0;
  EXPECT_EQ(decode_windows_key_event({true, 0, 0xD83D, 0}, high).kind, DecodedEvent::Kind::kSkip);
  const DecodedEvent t = decode_windows_key_event({true, 0, 0xDE00, 0}, high);
  EXPECT_EQ(t.kind, DecodedEvent::Kind::kKey);
  EXPECT_EQ(t.code, 0x1F600);
  // A second half with no first half is not a key.
  EXPECT_EQ(decode_windows_key_event({true, 0, 0xDE00, 0}, high).kind, DecodedEvent::Kind::kSkip);
}

}  // namespace
}  // namespace diofantina
