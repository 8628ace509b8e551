// The decoder also reads forms the program never turns on: the kitty keyboard
// protocol's "CSI code ; modifiers u", xterm's modifyOtherKeys "CSI 27 ;
// modifiers ; code ~", focus and mouse reports. A program that ran before in
// the same terminal may have left them on, and then Escape and other keys
// arrive in those forms.
#include "console/terminal_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace diofantina {

namespace {

constexpr unsigned char kEsc = 0x1B;

// No key sends a longer sequence; anything longer is cut where it stands.
constexpr std::size_t kMaxSequence = 32;

constexpr Decoded escape(std::size_t used) {
  return {Decoded::Kind::kEscape, used};
}
constexpr Decoded other(std::size_t used) {
  return {Decoded::Kind::kOther, used};
}
constexpr Decoded skip(std::size_t used) {
  return {Decoded::Kind::kSkip, used};
}
constexpr Decoded need_more() {
  return {Decoded::Kind::kNeedMore, 0};
}

// Alt held with a key: never Escape, whatever the key.
constexpr Decoded with_alt(Decoded d) {
  if (d.kind == Decoded::Kind::kEscape) {
    d.kind = Decoded::Kind::kOther;
  }
  return d;
}

// ---- Characters --------------------------------------------------------

// ASCII, or a UTF-8 sequence read whole. A byte that does not start a valid
// sequence is taken alone, which is right for terminals that send Latin-1
// (0xE7 is c-cedilla there).
Decoded decode_char(std::span<const unsigned char> s, bool final) {
  const unsigned char b0 = s[0];
  std::size_t len = 0;
  std::uint32_t cp = 0;
  std::uint32_t min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1FU, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0FU, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07U, min = 0x10000;
  } else {
    return other(1);  // ASCII, or no lead byte
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= s.size()) {
      return final ? other(1) : need_more();
    }
    if ((s[i] & 0xC0U) != 0x80U) {
      return other(1);
    }
    cp = cp << 6U | (s[i] & 0x3FU);
  }
  // An overlong form, a surrogate or a code past U+10FFFF is no character.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return other(1);
  }
  return other(len);
}

// ---- Keys reported with their code and modifiers -----------------------

// Parameters of "CSI code ; modifiers u" and "CSI 27 ; modifiers ; code ~".
// Sub-parameters after ':' are ignored, except the event type of the
// modifiers (1 press, 2 repeat, 3 release).
struct Params {
  std::array<long, 3> field{};
  long event = 1;
};

// Nothing unless the parameters are those of a key report: digits, ';' and
// ':', in at most three fields. Anything else is some other sequence, and
// must not be read as a key code (ESC [ 9 = 1 ; 5 u is not Ctrl+[).
std::optional<Params> parse_params(std::span<const unsigned char> p) {
  constexpr long kCap = 0x200000;  // above every code point; stops overflow
  Params r;
  std::size_t f = 0;
  std::size_t sub = 0;
  long ignored = 0;
  for (const unsigned char c : p) {
    if (c >= '0' && c <= '9') {
      long& v = sub == 0 ? r.field[f] : (f == 1 && sub == 1 ? r.event : ignored);
      v = std::min(v * 10 + (c - '0'), kCap);
    } else if (c == ';') {
      if (++f == r.field.size()) {
        return std::nullopt;
      }
      sub = 0;
    } else if (c == ':') {
      if (++sub == 1 && f == 1) {
        r.event = 0;
      }
    } else {
      return std::nullopt;
    }
  }
  return r;
}

bool starts_with(std::span<const unsigned char> s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin());
}

// Escape is its own code, 27, or '[' with Ctrl (the Ctrl+[ of every
// terminal); with Alt it is another key.
Decoded reported_key(long code, long modifiers, long event, std::size_t used) {
  constexpr long kAlt = 2;
  constexpr long kCtrl = 4;
  const bool lock_key = code >= 57358 && code <= 57360;      // Caps, Scroll, Num Lock
  const bool modifier_key = code >= 57441 && code <= 57452;  // Shift, Ctrl, Alt... alone
  if (event == 3 || lock_key || modifier_key) {
    return skip(used);
  }
  const long mods = modifiers > 1 ? modifiers - 1 : 0;
  if ((mods & kAlt) != 0) {
    return other(used);
  }
  const bool ctrl = (mods & kCtrl) != 0;
  return code == kEsc || (ctrl && code == '[') ? escape(used) : other(used);
}

// ---- Escape sequences --------------------------------------------------

// After "ESC [": parameters 0x30-0x3F, intermediates 0x20-0x2F, a final byte
// 0x40-0x7E; also the linux console's "ESC [ [ A" and rxvt's '$' ending.
Decoded csi(std::span<const unsigned char> s, std::size_t start, bool final) {
  if (start < s.size() && s[start] == '[') {
    if (start + 1 >= s.size()) {
      return final ? other(s.size()) : need_more();
    }
    return other(start + 2);
  }
  std::size_t i = start;
  bool intermediate = false;
  for (; i < s.size(); ++i) {
    const unsigned char c = s[i];
    if (i - start >= kMaxSequence) {
      return other(i);
    }
    if (c == '$' || (c >= 0x40 && c <= 0x7E)) {
      break;
    }
    if (c >= 0x30 && c <= 0x3F && !intermediate) {
      continue;
    }
    if (c >= 0x20 && c <= 0x2F) {
      intermediate = true;
      continue;
    }
    return other(i);  // cannot belong to the sequence: it begins the next key
  }
  if (i == s.size()) {
    return final ? other(i) : need_more();
  }
  const std::size_t used = i + 1;
  const auto params = s.subspan(start, i - start);
  const unsigned char last = s[i];
  if (last == 'u' || (last == '~' && starts_with(params, "27;"))) {
    const std::optional<Params> p = parse_params(params);
    if (!p) {
      return other(used);
    }
    const long code = last == 'u' ? p->field[0] : p->field[2];
    return reported_key(code, p->field[1], p->event, used);
  }
  if ((last == 'I' || last == 'O') && params.empty()) {
    return skip(used);  // focus gained or lost
  }
  if ((last == 'M' || last == 'm') && starts_with(params, "<")) {
    return skip(used);  // a mouse report
  }
  return other(used);
}

// After "ESC O": optional parameters, then one final byte. The application
// keypad's keys come this way too, each one key.
Decoded ss3(std::span<const unsigned char> s, std::size_t start, bool final) {
  std::size_t i = start;
  for (; i < s.size(); ++i) {
    const unsigned char c = s[i];
    if (c >= 0x40 && c <= 0x7E) {
      break;
    }
    if (c < 0x30 || c > 0x3F || i - start >= kMaxSequence) {
      return other(i);
    }
  }
  if (i == s.size()) {
    return final ? other(i) : need_more();
  }
  return other(i + 1);
}

}  // namespace

Decoded decode_terminal_key(std::span<const unsigned char> s, bool final) {
  if (s[0] != kEsc) {
    return decode_char(s, final);
  }
  if (s.size() == 1) {
    return final ? escape(1) : need_more();
  }
  if (s[1] == '[') {
    return csi(s, 2, final);
  }
  if (s[1] == 'O') {
    return ss3(s, 2, final);
  }
  if (s[1] == kEsc) {
    // Alt+Escape, or Alt with a key that sends a sequence of its own.
    if (s.size() == 2) {
      return final ? other(2) : need_more();
    }
    if (s[2] == '[') {
      return with_alt(csi(s, 3, final));
    }
    if (s[2] == 'O') {
      return with_alt(ss3(s, 3, final));
    }
    return other(2);
  }
  // Alt with a character key.
  const Decoded d = decode_char(s.subspan(1), final);
  return d.kind == Decoded::Kind::kNeedMore ? d : other(d.used + 1);
}

}  // namespace diofantina
