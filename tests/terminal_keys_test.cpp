/*
 * Feeds byte scripts to decode_terminal_key and checks into which pieces, by kind and length, they
 * are cut. decode_script plays the part of the reader: it keeps the bytes not yet consumed, adds
 * one while the decoder asks for more, and passes true as the second argument once a pause or the
 * end of the script means that nothing else will come. The key table goes through it with a pause
 * and a 'z' added, so a wrong length shows as an extra or missing piece. The last test calls the
 * decoder directly, to check when it asks for more.
 */
#include "console/terminal_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace diofantina {
namespace {

using Kind = Decoded::Kind;

// What the decoder made of the first bytes of a stream: a key, or an event
// that it skipped, and how many bytes that took.
struct Piece {
  // kind and used are compared together: the right key with the wrong length is still a failure,
  // since its leftover bytes would be read as further keys.
  Kind kind;
  std::size_t used;
  bool operator==(const Piece&) const = default;
};

// gtest prints a Piece through this when a comparison fails. The name is picked by the numeric
// value of the kind, so the order of kNames has to follow the order of the enumerators in
// Decoded::Kind.
std::ostream& operator<<(std::ostream& os, const Piece& p) {
  constexpr const char* kNames[] = {"need more", "Escape", "other key", "skipped"};
  return os << kNames[static_cast<int>(p.kind)] << " of " << p.used;
}

constexpr Piece escape(std::size_t used) {
  return {Kind::kEscape, used};
}
constexpr Piece key(std::size_t used) {
  return {Kind::kOther, used};
}
constexpr Piece skipped(std::size_t used) {
  return {Kind::kSkip, used};
}

// F8 occurs in no valid UTF-8 text, so it can't be confused with a typed character. A script can't
// test that byte itself, because it is taken as a pause wherever it stands.
constexpr char kPause = '\xF8';  // in a script: the wait for more bytes runs out

// Feeds the script to the decoder one byte at a time, as the key reader
// does, and returns what it made of it, piece by piece.
// Fails the test if the decoder asks for more past the end.
std::vector<Piece> decode_script(const std::string& script) {
  // Bytes given to the decoder but not yet consumed. They outlive a piece: for ESC [ 1 followed by
  // 03, the first piece takes 3 bytes and the 03 stays here to become the next key.
  std::vector<unsigned char> pending;
  std::vector<Piece> pieces;
  std::size_t next = 0;
  for (;;) {
    if (pending.empty()) {
      // With nothing pending, a wait that runs out changes nothing, so pauses between keys are
      // dropped. This is also where a pause that ended a sequence is finally passed over.
      while (next < script.size() && script[next] == kPause) {
        ++next;
      }
      if (next == script.size()) {
        return pieces;
      }
      pending.push_back(static_cast<unsigned char>(script[next++]));
    }
    Decoded d = decode_terminal_key(pending, false);
    if (d.kind == Kind::kNeedMore) {
      // The pause is looked at but not consumed. Bytes still pending after this piece therefore
      // meet the same pause: E2 82 and a pause gives two keys of 1 byte, without waiting for a
      // third byte in between.
      if (next < script.size() && script[next] != kPause) {
        pending.push_back(static_cast<unsigned char>(script[next++]));
        continue;
      }
      // Same bytes, but now the decoder is told that no more will come, so it has to settle: a
      // lone ESC becomes the Escape key and ESC [ becomes Alt+[.
      d = decode_terminal_key(pending, true);
      EXPECT_NE(d.kind, Kind::kNeedMore) << "needs more when nothing can come";
    }
    // A piece takes at least one byte, which is what moves the loop forward, and no more than are
    // pending, which keeps the erase below within the vector.
    EXPECT_GE(d.used, 1U);
    EXPECT_LE(d.used, pending.size());
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(d.used));
    pieces.push_back({d.kind, d.used});
  }
}

struct KeyCase {
  const char* what;
  // A std::string and not a char pointer, because a script may contain a zero byte. Ctrl+Space is
  // such a case, built with a count since a literal "\0" would convert to an empty string.
  std::string bytes;
  std::vector<Piece> pieces;
};

// Each script is followed by a pause and the key 'z', which must come out
// next, alone: a byte of the key left behind would show up before it.
const std::vector<KeyCase> kKeys = {
    {"letter", "a", {key(1)}},
    {"digit", "7", {key(1)}},
    {"Enter", "\r", {key(1)}},
    {"Ctrl+C", "\x03", {key(1)}},
    {"Ctrl+Z", "\x1a", {key(1)}},
    {"Backspace", "\x7f", {key(1)}},
    {"Ctrl+Space", std::string(1, '\0'), {key(1)}},
    {"Escape, also Ctrl+[", "\x1b", {escape(1)}},
    {"two Escapes far apart", std::string("\x1b") + kPause + "\x1b", {escape(1), escape(1)}},
    {"c-cedilla", "\xc3\xa7", {key(2)}},
    {"euro sign", "\xe2\x82\xac", {key(3)}},
    {"emoji", "\xf0\x9f\x98\x80", {key(4)}},
    {"Latin-1 c-cedilla", "\xe7", {key(1)}},
    {"stray continuation byte", "\x80", {key(1)}},
    {"invalid byte", "\xff", {key(1)}},
    {"overlong encoding", "\xe0\x80\xaf", {key(1), key(1), key(1)}},
    {"surrogate encoded", "\xed\xa0\x80", {key(1), key(1), key(1)}},
    {"past U+10FFFF", "\xf4\x90\x80\x80", {key(1), key(1), key(1), key(1)}},
    {"UTF-8 cut short by another key", "\xc3q", {key(1), key(1)}},
    {"UTF-8 cut short by the wait", std::string("\xe2\x82") + kPause, {key(1), key(1)}},
    {"Up", "\x1b[A", {key(3)}},
    {"Down", "\x1b[B", {key(3)}},
    {"Right with Ctrl", "\x1b[1;5C", {key(6)}},
    {"Left in application mode", "\x1bOD", {key(3)}},
    {"Home", "\x1b[H", {key(3)}},
    {"End", "\x1bOF", {key(3)}},
    {"Home, vt220", "\x1b[1~", {key(4)}},
    {"Insert", "\x1b[2~", {key(4)}},
    {"Delete", "\x1b[3~", {key(4)}},
    {"Page Up", "\x1b[5~", {key(4)}},
    {"Page Down with Shift", "\x1b[6;2~", {key(6)}},
    {"F1", "\x1bOP", {key(3)}},
    {"F1 with Shift", "\x1b[1;2P", {key(6)}},
    {"F5", "\x1b[15~", {key(5)}},
    {"F12 with Ctrl", "\x1b[24;5~", {key(7)}},
    {"F1 on the linux console", "\x1b[[A", {key(4)}},
    {"F5 on the linux console", "\x1b[[E", {key(4)}},
    {"Insert with Shift, rxvt", "\x1b[2$", {key(4)}},
    {"F1 with Ctrl, rxvt", "\x1b[11^", {key(5)}},
    {"F1 with Ctrl+Shift, rxvt", "\x1b[11@", {key(5)}},
    {"Up with Shift, rxvt", "\x1b[a", {key(3)}},
    {"keypad Enter, application mode", "\x1bOM", {key(3)}},
    {"keypad 5, application mode", "\x1bOu", {key(3)}},
    {"Alt+Escape", "\x1b\x1b", {key(2)}},
    {"Alt+Up", "\x1b\x1b[A", {key(4)}},
    {"Alt+F1", "\x1b\x1bOP", {key(4)}},
    {"Alt+Escape, then a key", "\x1b\x1bq", {key(2), key(1)}},
    {"Alt+x", "\x1bx", {key(2)}},
    {"Alt+[", "\x1b[", {key(2)}},
    {"Alt+O", "\x1bO", {key(2)}},
    {"Alt+c-cedilla", "\x1b\xc3\xa7", {key(3)}},
    {"Escape in CSI u", "\x1b[27u", {escape(5)}},
    {"Escape repeated in CSI u", "\x1b[27;1:2u", {escape(9)}},
    {"Shift+Escape in CSI u", "\x1b[27;2u", {escape(7)}},
    {"Ctrl+Escape in CSI u", "\x1b[27;5u", {escape(7)}},
    {"Alt+Escape in CSI u", "\x1b[27;3u", {key(7)}},
    {"Escape in CSI u after an Alt ESC", "\x1b\x1b[27u", {key(6)}},
    {"Shift+Escape, modifyOtherKeys", "\x1b[27;2;27~", {escape(10)}},
    {"Ctrl+Escape, modifyOtherKeys", "\x1b[27;5;27~", {escape(10)}},
    {"Alt+Escape, modifyOtherKeys", "\x1b[27;3;27~", {key(10)}},
    {"Ctrl+C in CSI u", "\x1b[99;5u", {key(7)}},
    {"Ctrl+[ in CSI u", "\x1b[91;5u", {escape(7)}},
    {"Ctrl+[, modifyOtherKeys", "\x1b[27;5;91~", {escape(10)}},
    {"Ctrl+Alt+[ in CSI u", "\x1b[91;7u", {key(7)}},
    {"[ in CSI u", "\x1b[91u", {key(5)}},
    {"letter in CSI u", "\x1b[97u", {key(5)}},
    {"key release in CSI u", "\x1b[97;1:3u", {skipped(9)}},
    {"Escape released in CSI u", "\x1b[27;1:3u", {skipped(9)}},
    {"Shift alone in CSI u", "\x1b[57441;2u", {skipped(10)}},
    {"Caps Lock in CSI u", "\x1b[57358u", {skipped(8)}},
    // Not key reports, though they end like one: never Escape.
    {"foreign byte in a key report", "\x1b[9=1;5u", {key(8)}},
    {"too many fields for a key report", "\x1b[27;1;2;7~", {key(11)}},
    {"focus gained", "\x1b[I", {skipped(3)}},
    {"mouse report", "\x1b[<0;12;5M", {skipped(10)}},
    {"sequence cut by the wait", std::string("\x1b[1;") + kPause, {key(4)}},
    {"sequence broken by a control byte", "\x1b[1\x03", {key(3), key(1)}},
};

TEST(DecodeTerminalKey, EachKeyAndNothingOfItLeftBehind) {
  for (const auto& k : kKeys) {
    std::vector<Piece> expected = k.pieces;
    expected.push_back(key(1));
    // For Up the script is ESC [ A, pause, z, and the result must be key(3), key(1). The pause
    // matters for cases such as Alt+[: without it, the 'z' would be taken as the final byte of the
    // sequence that ESC [ begins.
    EXPECT_EQ(decode_script(k.bytes + kPause + "z"), expected) << k.what;
  }
}

TEST(DecodeTerminalKey, KeysTypedAheadAreSeparated) {
  // A whole burst arrives before the wait runs out.
  EXPECT_EQ(decode_script("ab\x1b[Ac\xc3\xa7\r"),
            (std::vector<Piece>{key(1), key(1), key(3), key(1), key(2), key(1)}));
  EXPECT_EQ(decode_script("\x1b[A\x1b[B"), (std::vector<Piece>{key(3), key(3)}));
  // A skipped event takes its own 3 bytes and no more, so the Escape report right behind it is
  // still recognised, with its 5 bytes.
  EXPECT_EQ(decode_script("\x1b[I\x1b[27u"), (std::vector<Piece>{skipped(3), escape(5)}));
}

TEST(DecodeTerminalKey, EndlessSequenceIsCut) {
  // ESC [ and 32 bytes of it are one key; the rest are keys of their own.
  const std::string endless = "\x1b[" + std::string(1000, '1');
  const auto pieces = decode_script(endless);
  // An ASSERT, because front() on an empty vector is undefined; the test has to stop here.
  ASSERT_FALSE(pieces.empty());
  // 2 bytes for ESC [ plus 32 of the digits make 34. The other 968 digits must not turn into
  // Escape either, which the loop below checks along with this first piece.
  EXPECT_EQ(pieces.front(), key(34));
  for (const Piece& p : pieces) {
    EXPECT_NE(p.kind, Kind::kEscape);
  }
}

TEST(DecodeTerminalKey, NeedsMoreOnlyForWhatMayGoOn) {
  const struct {
    std::string bytes;
    bool more;
  } cases[] = {
      {"\x1b", true}, {"\x1b[", true}, {"\x1b[1;5", true}, {"\x1b\x1b", true},
      {"\xc3", true}, {"a", false},    {"\x1b[A", false},  {"\xc3\xa7", false},
  };
  // The cases that want more are beginnings of something longer: ESC ESC may still become Alt+Up,
  // and C3 may still get its continuation byte. The others are complete, and asking for more would
  // hold a finished key back until the wait ran out.
  for (const auto& c : cases) {
    const std::vector<unsigned char> b(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(decode_terminal_key(b, false).kind == Kind::kNeedMore, c.more) << c.bytes;
  }
}

}  // namespace
}  // namespace diofantina
