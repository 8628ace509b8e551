#include "console/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diofantina {
namespace {

constexpr char kPause = '\xF8';  // in a script: the wait for more bytes runs out

// Feeds the script to the decoder one byte at a time, as the key reader
// does, and returns the codes of the keys it yields (events are left out).
// Fails the test if the decoder asks for more past the end.
std::vector<int> decode_script(const std::string& script) {
  std::vector<unsigned char> pending;
  std::vector<int> codes;
  std::size_t next = 0;
  for (;;) {
    if (pending.empty()) {
      while (next < script.size() && script[next] == kPause) {
        ++next;
      }
      if (next == script.size()) {
        return codes;
      }
      pending.push_back(static_cast<unsigned char>(script[next++]));
    }
    Decoded d = decode_terminal_key(pending, false);
    if (d.kind == Decoded::Kind::kNeedMore) {
      if (next < script.size() && script[next] != kPause) {
        pending.push_back(static_cast<unsigned char>(script[next++]));
        continue;
      }
      d = decode_terminal_key(pending, true);
      EXPECT_NE(d.kind, Decoded::Kind::kNeedMore) << "needs more when nothing can come";
    }
    EXPECT_GE(d.used, 1U);
    EXPECT_LE(d.used, pending.size());
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(d.used));
    if (d.kind == Decoded::Kind::kKey) {
      codes.push_back(d.code);
    }
  }
}

struct KeyCase {
  const char* what;
  std::string bytes;
  std::vector<int> codes;
};

// Each script is followed by a pause and the key 'z', which must come out
// next: a byte of the key left behind would show up before it.
const std::vector<KeyCase> kKeys = {
    {"letter", "a", {'a'}},
    {"digit", "7", {'7'}},
    {"Enter", "\r", {13}},
    {"Ctrl+C", "\x03", {3}},
    {"Ctrl+Z", "\x1a", {26}},
    {"Backspace", "\x7f", {127}},
    {"Ctrl+Space", std::string(1, '\0'), {0}},
    {"Escape, also Ctrl+[", "\x1b", {27}},
    {"two Escapes far apart", std::string("\x1b") + kPause + "\x1b", {27, 27}},
    {"c-cedilla", "\xc3\xa7", {0xE7}},
    {"a-tilde", "\xc3\xa3", {0xE3}},
    {"euro sign", "\xe2\x82\xac", {0x20AC}},
    {"emoji", "\xf0\x9f\x98\x80", {0x1F600}},
    {"Latin-1 c-cedilla", "\xe7", {0xE7}},
    {"stray continuation byte", "\x80", {0x80}},
    {"invalid byte", "\xff", {0xFF}},
    {"overlong encoding", "\xe0\x80\xaf", {0xE0, 0x80, 0xAF}},
    {"UTF-8 cut short by another key", "\xc3q", {0xC3, 'q'}},
    {"Up", "\x1b[A", {0}},
    {"Down", "\x1b[B", {0}},
    {"Right with Ctrl", "\x1b[1;5C", {0}},
    {"Left in application mode", "\x1bOD", {0}},
    {"Home", "\x1b[H", {0}},
    {"End", "\x1bOF", {0}},
    {"Home, vt220", "\x1b[1~", {0}},
    {"Insert", "\x1b[2~", {0}},
    {"Delete", "\x1b[3~", {0}},
    {"Page Up", "\x1b[5~", {0}},
    {"Page Down with Shift", "\x1b[6;2~", {0}},
    {"F1", "\x1bOP", {0}},
    {"F1 with Shift", "\x1b[1;2P", {0}},
    {"F5", "\x1b[15~", {0}},
    {"F12 with Ctrl", "\x1b[24;5~", {0}},
    {"F1 on the linux console", "\x1b[[A", {0}},
    {"F5 on the linux console", "\x1b[[E", {0}},
    {"Insert with Shift, rxvt", "\x1b[2$", {0}},
    {"F1 with Ctrl, rxvt", "\x1b[11^", {0}},
    {"F1 with Ctrl+Shift, rxvt", "\x1b[11@", {0}},
    {"Up with Shift, rxvt", "\x1b[a", {0}},
    {"keypad Enter, application mode", "\x1bOM", {13}},
    {"keypad 5, application mode", "\x1bOu", {'5'}},
    {"keypad plus, application mode", "\x1bOk", {'+'}},
    {"Alt+Escape", "\x1b\x1b", {0}},
    {"Alt+Up", "\x1b\x1b[A", {0}},
    {"Alt+F1", "\x1b\x1bOP", {0}},
    {"Alt+Escape, then a key", "\x1b\x1bq", {0, 'q'}},
    {"Alt+x", "\x1bx", {0}},
    {"Alt+[", "\x1b[", {0}},
    {"Alt+O", "\x1bO", {0}},
    {"Alt+c-cedilla", "\x1b\xc3\xa7", {0}},
    {"Escape in CSI u", "\x1b[27u", {27}},
    {"Shift+Escape in CSI u", "\x1b[27;2u", {27}},
    {"Ctrl+Escape in CSI u", "\x1b[27;5u", {27}},
    {"Alt+Escape in CSI u", "\x1b[27;3u", {0}},
    {"Shift+Escape, modifyOtherKeys", "\x1b[27;2;27~", {27}},
    {"Ctrl+Escape, modifyOtherKeys", "\x1b[27;5;27~", {27}},
    {"Alt+Escape, modifyOtherKeys", "\x1b[27;3;27~", {0}},
    {"Ctrl+C in CSI u", "\x1b[99;5u", {3}},
    {"Ctrl+[ in CSI u", "\x1b[91;5u", {27}},
    {"Enter in CSI u", "\x1b[13u", {13}},
    {"letter in CSI u", "\x1b[97u", {'a'}},
    {"key release in CSI u", "\x1b[97;1:3u", {}},
    {"Shift alone in CSI u", "\x1b[57441;2u", {}},
    {"Caps Lock in CSI u", "\x1b[57358u", {}},
    // Not key reports, though they end like one: never Escape.
    {"foreign byte in a key report", "\x1b[9=1;5u", {0}},
    {"too many fields for a key report", "\x1b[27;1;2;7~", {0}},
    {"focus gained", "\x1b[I", {}},
    {"mouse report", "\x1b[<0;12;5M", {}},
    {"sequence cut by the wait", std::string("\x1b[1;") + kPause, {0}},
    {"sequence broken by a control byte", "\x1b[1\x03", {0, 3}},
};

TEST(DecodeTerminalKey, EachKeyAndNothingOfItLeftBehind) {
  for (const auto& k : kKeys) {
    std::vector<int> expected = k.codes;
    expected.push_back('z');
    EXPECT_EQ(decode_script(k.bytes + kPause + "z"), expected) << k.what;
  }
}

TEST(DecodeTerminalKey, KeysTypedAheadAreSeparated) {
  // A whole burst arrives before the wait runs out.
  EXPECT_EQ(decode_script("ab\x1b[Ac\xc3\xa7\r"), (std::vector<int>{'a', 'b', 0, 'c', 0xE7, 13}));
  EXPECT_EQ(decode_script("\x1b[A\x1b[B"), (std::vector<int>{0, 0}));
}

TEST(DecodeTerminalKey, EndlessSequenceIsCut) {
  const std::string endless = "\x1b[" + std::string(1000, '1');
  const auto codes = decode_script(endless);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), 0);
  for (const int c : codes) {
    EXPECT_NE(c, 27);
  }
}

TEST(DecodeTerminalKey, NeedsMoreOnlyForWhatMayGoOn) {
  const auto more = [](std::string s) {
    const std::vector<unsigned char> b(s.begin(), s.end());
    return decode_terminal_key(b, false).kind == Decoded::Kind::kNeedMore;
  };
  EXPECT_TRUE(more("\x1b"));
  EXPECT_TRUE(more("\x1b["));
  EXPECT_TRUE(more("\x1b[1;5"));
  EXPECT_TRUE(more("\x1b\x1b"));
  EXPECT_TRUE(more("\xc3"));
  EXPECT_FALSE(more("a"));
  EXPECT_FALSE(more("\x1b[A"));
  EXPECT_FALSE(more("\xc3\xa7"));
}

}  // namespace
}  // namespace diofantina
