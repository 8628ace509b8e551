#!/bin/sh
# Every C and C++ file as clang-format writes it, and clang-tidy clean with
# the project's .clang-tidy (whose warnings are errors) over the sources of
# each build's compile database.
#   tools/check_style.sh BUILD_DIR...
set -eu
cd "$(dirname "$0")/.."
git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
for build in "$@"; do
  # Only the project's sources: a build's database may also hold
  # GoogleTest's, when it is built from source.
  run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
    "^$(pwd)/(euclid|dialogue|console|web|tests|fuzz|bench)/" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
    exit 1
  }
done
