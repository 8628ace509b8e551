/*
 * Checks how decode_windows_key_event sorts console key events into Escape, another key, or
 * something to skip. A table covers events that stand alone, each decoded with a fresh surrogate
 * flag. A second test sends a sequence through one flag, because a character outside the BMP is
 * spread over two events and the decoder has to remember the first half between calls.
 */
#include "console/windows_key_events.h"

#include <gtest/gtest.h>

namespace diofantina {
namespace {

// Windows reports AltGr as right Alt together with left Ctrl. The table needs the pair because it
// is judged differently from left Alt with left Ctrl: with a key that gives ESC, AltGr still means
// Escape, while Ctrl+Alt makes it another key.
constexpr std::uint32_t kAltGr = control::kRightAlt | control::kLeftCtrl;
constexpr EventKind kEscape = EventKind::kEscape;
constexpr EventKind kOther = EventKind::kOther;
constexpr EventKind kSkip = EventKind::kSkip;

struct EventCase {
  const char* what;
  // Filled in the order pressed or released, virtual key, character, control state. A character of
  // 0 means that the event produces no text, as for arrows or a modifier alone.
  KeyEvent event;
  EventKind kind;
};

// The rows come in contrasting groups. Escape follows the character 1B as well as the key, so
// Ctrl+[ counts. Without a character, arrows and function keys are still keys, but modifiers,
// locks and Ctrl+2 are skipped; AltGr+Q without a character is a key all the same. A release is
// skipped even for Escape, otherwise one keystroke would count twice.
const EventCase kEvents[] = {
    {"a letter", {true, 'A', 'a', 0}, kOther},
    {"the same letter released", {false, 'A', 'a', 0}, kSkip},
    {"a capital with Shift", {true, 'A', 'A', control::kShift}, kOther},
    {"Shift alone", {true, vk::kShift, 0, control::kShift}, kSkip},
    {"Left Shift alone", {true, vk::kLeftShift, 0, control::kShift}, kSkip},
    {"Ctrl alone", {true, vk::kControl, 0, control::kLeftCtrl}, kSkip},
    {"Alt alone", {true, vk::kMenu, 0, control::kLeftAlt}, kSkip},
    {"AltGr alone", {true, vk::kMenu, 0, kAltGr | control::kEnhanced}, kSkip},
    {"Caps Lock", {true, vk::kCapital, 0, control::kCapsLock}, kSkip},
    {"Num Lock", {true, vk::kNumLock, 0, control::kNumLock | control::kEnhanced}, kSkip},
    {"Escape", {true, vk::kEscape, 0x1B, 0}, kEscape},
    {"Shift+Escape", {true, vk::kEscape, 0x1B, control::kShift}, kEscape},
    {"Ctrl+Escape", {true, vk::kEscape, 0x1B, control::kLeftCtrl}, kEscape},
    {"Right Ctrl+Escape", {true, vk::kEscape, 0x1B, control::kRightCtrl}, kEscape},
    {"Alt+Escape", {true, vk::kEscape, 0x1B, control::kLeftAlt}, kOther},
    {"Escape released", {false, vk::kEscape, 0x1B, 0}, kSkip},
    {"Ctrl+[", {true, 0xDB, 0x1B, control::kLeftCtrl}, kEscape},
    {"Ctrl+Alt+[", {true, 0xDB, 0x1B, control::kLeftCtrl | control::kLeftAlt}, kOther},
    {"AltGr with a key that gives ESC", {true, 0xDB, 0x1B, kAltGr}, kEscape},
    {"Up arrow", {true, 0x26, 0, control::kEnhanced}, kOther},
    {"Up arrow on the keypad", {true, 0x26, 0, control::kNumLock}, kOther},
    {"Page Down", {true, 0x22, 0, control::kEnhanced}, kOther},
    {"Delete", {true, vk::kDelete, 0, control::kEnhanced}, kOther},
    {"Insert", {true, vk::kInsert, 0, control::kEnhanced}, kOther},
    {"F1", {true, vk::kF1, 0, 0}, kOther},
    {"F12", {true, vk::kF1 + 11, 0, 0}, kOther},
    {"Ctrl+F1", {true, vk::kF1, 0, control::kLeftCtrl}, kOther},
    {"Enter", {true, vk::kReturn, '\r', 0}, kOther},
    {"Enter on the keypad", {true, vk::kReturn, '\r', control::kEnhanced}, kOther},
    {"Backspace", {true, vk::kBack, 8, 0}, kOther},
    {"Ctrl+C", {true, 'C', 3, control::kLeftCtrl}, kOther},
    {"Ctrl+A", {true, 'A', 1, control::kRightCtrl}, kOther},
    {"Ctrl+Z", {true, 'Z', 26, control::kLeftCtrl}, kOther},
    {"Ctrl+2 gives no code", {true, '2', 0, control::kLeftCtrl}, kSkip},
    {"Ctrl+5 gives no code", {true, '5', 0, control::kLeftCtrl}, kSkip},
    {"Alt+x", {true, 'X', 'x', control::kLeftAlt}, kOther},
    {"Alt+F4", {true, vk::kF1 + 3, 0, control::kLeftAlt}, kOther},
    {"c-cedilla", {true, 0xBA, 0xE7, 0}, kOther},
    {"AltGr+2 gives @", {true, '2', '@', kAltGr}, kOther},
    {"AltGr+E gives the euro sign", {true, 'E', 0x20AC, kAltGr}, kOther},
    {"AltGr with a key that gives nothing", {true, 'Q', 0, kAltGr}, kOther},
    {"a digit", {true, '7', '7', 0}, kOther},
    {"space", {true, ' ', ' ', 0}, kOther},
    // With VT input on, the console delivers an arrow as the characters of
    // ESC [ A, with no virtual key: its first event is Escape, so the
    // reader turns VT input off while it waits.
    {"VT input: the ESC that starts Up", {true, 0, 0x1B, 0}, kEscape},
    {"VT input: the [ after it", {true, 0, '[', 0}, kOther},
};

TEST(DecodeWindowsKeyEvent, EachEventByTheTerminalsRules) {
  for (const auto& c : kEvents) {
    // Declared inside the loop so that no row depends on the one before it.
    bool high_surrogate = false;
    EXPECT_EQ(decode_windows_key_event(c.event, high_surrogate), c.kind) << c.what;
    // None of the characters in the table is a surrogate, so the decoder must leave the flag
    // false.
    EXPECT_FALSE(high_surrogate) << c.what;
  }
}

TEST(DecodeWindowsKeyEvent, CharacterOutsideTheBmpComesInTwoEvents) {
  // U+1F600 arrives as the surrogates D83D and DE00: one key, whose first
  // half is skipped, so that nothing of it is left for the next read.
  const struct {
    const char* what;
    EventKind kind;
    char16_t character;
    // What the flag must hold after the event. Checking it at each step shows which event went
    // wrong, since a wrong flag would otherwise surface at the following one.
    bool high_surrogate_after;
  } steps[] = {
      {"the first half", kSkip, 0xD83D, true},
      {"the second half", kOther, 0xDE00, false},
      {"a second half with no first half", kSkip, 0xDE00, false},
      {"a first half again", kSkip, 0xD83D, true},
      {"then a character of the BMP", kOther, 'a', false},
      {"and a second half after it", kSkip, 0xDE00, false},
  };
  // Lives outside the loop and is passed by reference, so it carries the state from one event to
  // the next. The order of the steps therefore matters: DE00 is a key right after D83D, but is
  // skipped when it comes again, because the pair has used up the flag. The letter 'a' clears it
  // too, so the DE00 after it finds no first half.
  bool high_surrogate = false;
  for (const auto& s : steps) {
    // The virtual key is 0 in these events, so the decision rests on the character and the flag.
    // For U+1F600, subtracting 10000 leaves F600; its upper ten bits, 3D, give D83D and its lower
    // ten, 200, give DE00.
    EXPECT_EQ(decode_windows_key_event({true, 0, s.character, 0}, high_surrogate), s.kind)
        << s.what;
    EXPECT_EQ(high_surrogate, s.high_surrogate_after) << s.what;
  }
}

}  // namespace
}  // namespace diofantina
