// Reading and writing file descriptors, retrying interrupted calls and
// waiting on descriptors that were left non-blocking.
#pragma once

#include <cstddef>

namespace diofantina {

// Reads up to `size` bytes; 0 at end of file or on an error.
std::size_t read_some(int fd, char* buf, std::size_t size);

// Writes all `size` bytes; false on an error.
bool write_all(int fd, const char* buf, std::size_t size);

}  // namespace diofantina
