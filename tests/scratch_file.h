// A file of a test's own under /tmp, removed at the end of the test: for
// standard input to read from, or standard output to write to.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace diofantina::testing {

class ScratchFile {
 public:
  explicit ScratchFile(std::string_view text = {}) {
    const int fd = mkstemp(path_);
    if (fd >= 0) {
      close(fd);
    }
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~ScratchFile() { (void)std::remove(path_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  [[nodiscard]] const char* path() const { return path_; }
  [[nodiscard]] std::string text() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  char path_[32] = "/tmp/diofantina-test-XXXXXX";
};

}  // namespace diofantina::testing
