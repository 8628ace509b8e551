#include "console/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace diofantina {

namespace {

// A descriptor inherited in non-blocking mode answers EAGAIN; wait until it
// is ready instead of spinning.
bool wait_ready(int fd, short events) {
  pollfd p{fd, events, 0};
  for (;;) {
    const int r = poll(&p, 1, -1);
    if (r > 0) {
      return true;
    }
    if (r < 0 && errno != EINTR) {
      return false;
    }
  }
}

bool would_block() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

void prepare_standard_streams() {}

bool is_terminal(int fd) {
  return isatty(fd) != 0;
}

std::ptrdiff_t read_some(int fd, char* buf, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buf, size);
    if (n >= 0) {
      return n;
    }
    if (errno == EINTR) {
      continue;
    }
    if (!would_block() || !wait_ready(fd, POLLIN)) {
      return -1;
    }
  }
}

bool write_all(int fd, const char* buf, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, buf, size);
    if (n > 0) {
      buf += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n == 0) {
      errno = EIO;  // nothing written, and no error said: the device took nothing
      return false;
    }
    if (!would_block() || !wait_ready(fd, POLLOUT)) {
      return false;
    }
  }
  return true;
}

}  // namespace diofantina
