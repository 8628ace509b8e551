// Reading and writing file descriptors, retrying interrupted calls and
// waiting on descriptors that were left non-blocking.
#pragma once

#include <cstddef>

namespace diofantina {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// Puts the standard streams in the mode the program needs: on Windows,
// binary, so that bytes pass unchanged; elsewhere there is nothing to do.
void prepare_standard_streams();

// Whether the descriptor is a terminal (on Windows, a console).
bool is_terminal(int fd);

// Reads up to `size` bytes; 0 at end of file, -1 on an error.
std::ptrdiff_t read_some(int fd, char* buf, std::size_t size);

// Writes all `size` bytes; false on an error, errno saying which.
bool write_all(int fd, const char* buf, std::size_t size);

}  // namespace diofantina
