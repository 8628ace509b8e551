// The wait for a key's bytes on the terminal: one byte at a time, with a short
// wait after each to tell where a key sequence ends.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string_view>
#include <tuple>

#include "console/key_reader.h"
#include "console/terminal_keys.h"
#include "console/terminal_posix.h"
#include "dialogue/number_reader.h"

namespace diofantina {

namespace {

// How long a lone Escape waits for the rest of a sequence that may follow.
constexpr int kSequenceWaitMs = 75;

// The key source's state, in file scope as key_reader.h says.
struct Reader {
  bool opened = false;
  bool shares_stdin = false;
  // Bytes read but not yet decoded: the rest of a key, or, when standard
  // input shares the terminal, what came with the key (as much as a
  // terminal's line holds), handed to standard input a line at a time.
  std::array<unsigned char, 4096> pending{};
  std::size_t pending_len = 0;
};
Reader g_reader;

void lose_console() {
  close_terminal();
  g_reader.pending_len = 0;
}

// Forgets the first n pending bytes.
void drop_pending(std::size_t n) {
  g_reader.pending_len -= n;
  std::memmove(g_reader.pending.data(), g_reader.pending.data() + n, g_reader.pending_len);
}

long now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

enum class Wait { kByte, kTimeout, kGone };

// Reads one byte into the pending ones, waiting at most timeout_ms if it is
// not negative. A wake-up from a handler takes raw mode again first.
Wait next_byte(RawMode& raw, int timeout_ms) {
  const long deadline = now_ms() + timeout_ms;
  for (;;) {
    pollfd p[2] = {{terminal_fd(), POLLIN, 0}, {terminal_wake_fd(), POLLIN, 0}};
    const long left = timeout_ms < 0 ? -1 : std::max(deadline - now_ms(), 0L);
    const int r = poll(p, 2, static_cast<int>(left));
    if (r < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Wait::kGone;
    }
    if (p[1].revents != 0) {
      if (!raw.take_again()) {
        return Wait::kGone;
      }
      continue;
    }
    if (r == 0) {
      return Wait::kTimeout;
    }
    // One byte at a time: whatever follows the key stays in the terminal for
    // whoever reads next, standard input included.
    unsigned char c = 0;
    const ssize_t n = read(terminal_fd(), &c, 1);
    if (n == 1) {
      g_reader.pending[g_reader.pending_len++] = c;
      return Wait::kByte;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
      continue;
    }
    return Wait::kGone;  // end of file or EIO: the terminal hung up
  }
}

// What came while the terminal was raw, and so had no echo and no line
// ending of its own: taken now, before the user's mode is back, so that
// standard input gets it a line at a time and it is shown as it is read.
void take_what_came_with_the_key() {
  Reader& t = g_reader;
  while (t.pending_len < t.pending.size()) {
    pollfd p = {terminal_fd(), POLLIN, 0};
    if (poll(&p, 1, 0) != 1 || (p.revents & POLLIN) == 0) {
      return;
    }
    const ssize_t n =
        read(terminal_fd(), t.pending.data() + t.pending_len, t.pending.size() - t.pending_len);
    if (n <= 0) {
      return;  // what is left stays in the terminal
    }
    t.pending_len += static_cast<std::size_t>(n);
  }
}

std::string_view pending_bytes() {
  return {reinterpret_cast<const char*>(g_reader.pending.data()), g_reader.pending_len};
}

// The bytes up to and with the first line end, or all.
std::size_t first_line(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (const std::size_t ends = line_end(bytes, i)) {
      return i + ends;
    }
  }
  return bytes.size();
}

// Shows bytes as the terminal's echo would have, if the user's mode echoes:
// a line end as a new line, a control character as ^X, so that nothing
// typed can send the terminal a command.
void echo(std::string_view bytes) {
  termios mode{};
  if (tcgetattr(terminal_fd(), &mode) != 0 || (mode.c_lflag & ECHO) == 0) {
    return;
  }
  std::array<char, 2 * std::tuple_size_v<decltype(Reader::pending)>> shown{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (const std::size_t ends = line_end(bytes, i)) {
      shown[n++] = '\n';
      i += ends - 1;
    } else if (c < ' ' && c != '\t') {
      shown[n++] = '^';
      shown[n++] = static_cast<char>(c + '@');
    } else if (c == 0x7F) {
      shown[n++] = '^';
      shown[n++] = '?';
    } else {
      shown[n++] = static_cast<char>(c);
    }
  }
  for (std::size_t done = 0; done < n;) {
    const ssize_t w = write(terminal_fd(), shown.data() + done, n - done);
    if (w < 0 && errno == EINTR) {
      continue;
    }
    if (w <= 0) {
      return;  // an echo is no reason to stop
    }
    done += static_cast<std::size_t>(w);
  }
}

Key read_key_in_raw_mode(RawMode& raw) {
  Reader& t = g_reader;
  for (;;) {
    if (t.pending_len == 0 && next_byte(raw, -1) == Wait::kGone) {
      return Key::kLost;
    }
    Decoded d = decode_terminal_key({t.pending.data(), t.pending_len}, false);
    if (d.kind == Decoded::Kind::kNeedMore) {
      const Wait w =
          t.pending_len < t.pending.size() ? next_byte(raw, kSequenceWaitMs) : Wait::kTimeout;
      if (w == Wait::kGone) {
        return Key::kLost;
      }
      if (w == Wait::kByte) {
        continue;
      }
      d = decode_terminal_key({t.pending.data(), t.pending_len}, true);
    }
    drop_pending(d.used);
    if (d.kind == Decoded::Kind::kEscape) {
      return Key::kEscape;
    }
    if (d.kind == Decoded::Kind::kOther) {
      if (t.shares_stdin) {
        take_what_came_with_the_key();
      }
      return Key::kOther;
    }
  }
}

}  // namespace

// ---- Key source --------------------------------------------------------

// The next one made opens the terminal afresh.
ConsoleKeySource::~ConsoleKeySource() {
  lose_console();
  g_reader.opened = false;
  g_reader.shares_stdin = false;
}

bool ConsoleKeySource::has_console() {
  Reader& t = g_reader;
  if (!t.opened) {
    t.opened = true;
    // Standard input reads from this same terminal when it is the
    // controlling one: then bytes read past a key belong to the numbers.
    t.shares_stdin = open_terminal() && isatty(0) != 0 && tcgetsid(0) != -1;
  }
  return terminal_fd() >= 0;
}

// Not static: like the others it works on this console, whose state is in
// file scope.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
std::size_t ConsoleKeySource::take_typed_ahead(char* buf, std::size_t size) {
  if (!g_reader.shares_stdin) {
    return 0;
  }
  const std::size_t n = std::min(size, first_line(pending_bytes()));
  if (n > 0) {
    echo(pending_bytes().substr(0, n));
  }
  std::memcpy(buf, g_reader.pending.data(), n);
  drop_pending(n);
  return n;
}

Key ConsoleKeySource::read_key() {
  Key key = Key::kLost;
  {
    RawMode raw;
    if (raw.taken()) {
      key = read_key_in_raw_mode(raw);
    }
  }
  if (key == Key::kLost) {
    lose_console();  // only now: the mode was restored through it first
  }
  return key;
}

}  // namespace diofantina
