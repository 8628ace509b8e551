// The descriptor layer on Windows, over the C runtime's _read and _write.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "console/fd_io.h"

namespace diofantina {

void prepare_standard_streams() {
  // Text mode would turn "\n" into "\r\n" and stop at Ctrl+Z; the program's
  // output is the same bytes on every system.
  (void)_setmode(kStandardInput, _O_BINARY);
  (void)_setmode(kStandardOutput, _O_BINARY);
  (void)_setmode(kStandardError, _O_BINARY);
}

bool is_terminal(int fd) {
  // A console counts; a file, a pipe or NUL does not (_isatty would take NUL).
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

std::ptrdiff_t read_some(int fd, char* buf, std::size_t size) {
  const unsigned chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
  return _read(fd, buf, chunk);  // the runtime gives 0 for a pipe whose writer has gone
}

bool write_all(int fd, const char* buf, std::size_t size) {
  while (size > 0) {
    const unsigned chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
    const int n = _write(fd, buf, chunk);
    if (n <= 0) {
      if (n == 0) {
        errno = EIO;  // nothing written, and no error said
      }
      return false;
    }
    buf += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace diofantina
