// The fuzz targets' assertion: stops the run, naming the line of the
// property that failed, so that a finding says what it broke.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace diofantina::fuzzing {

inline void fail_unless(bool ok, int line) {
  if (!ok) {
    (void)std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
  }
}

}  // namespace diofantina::fuzzing

#define check(ok) ::diofantina::fuzzing::fail_unless((ok), __LINE__)
