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

#include "console/key_reader.h"
#include "console/terminal_keys.h"
#include "console/terminal_posix.h"

namespace diofantina {

namespace {

// How long a lone Escape waits for the rest of a sequence that may follow.
constexpr int kSequenceWaitMs = 75;

// The key source's state, in file scope as key_reader.h says.
struct Reader {
  bool opened = false;
  bool shares_stdin = false;
  // Bytes read but not yet decoded; rarely more than the rest of one key.
  std::array<unsigned char, 64> pending{};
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
  const std::size_t n = std::min(size, g_reader.pending_len);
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
