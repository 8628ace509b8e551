#!/usr/bin/env bash
# Cross-builds the program and its Windows tests with mingw-w64, then runs
# each test under wine on a pseudo-terminal (script) that serves as its
# console, and a batch equation through diofantina.exe.
#   tools/windows_tests.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DDIOFANTINA_GTEST_SOURCE=/usr/src/googletest -DDIOFANTINA_BENCH=OFF >/dev/null
cmake --build "$build" -j >/dev/null
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

failed=0
for exe in "$build"/tests/*.exe; do
  name=$(basename "$exe" .exe)
  rm -f "$build/tests/$name.xml"
  status=0
  (cd "$build/tests" &&
    timeout 300 script -qec "wine ./$name.exe --gtest_color=no --gtest_output=xml:$name.xml" \
      /dev/null </dev/null >"$name.log" 2>&1) || status=$?
  summary=$(grep -o '<testsuites [^>]*>' "$build/tests/$name.xml" 2>/dev/null || true)
  tests=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$summary")
  failures=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$summary")
  skipped=$(grep -c '<skipped' "$build/tests/$name.xml" 2>/dev/null || true)
  if [ "$status" -ne 0 ] || [ -z "$tests" ] || [ "$failures" != 0 ]; then
    echo "$name: FAILED (status $status, ${tests:-no} tests, ${failures:-?} failures)"
    sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' "$build/tests/$name.log" | tail -n 30
    failed=1
  elif [ "$skipped" != 0 ]; then
    echo "$name: $tests tests, $skipped SKIPPED under wine:"
    grep -o 'skipped message="[^"]*"' "$build/tests/$name.xml"
  else
    echo "$name: $tests tests passed under wine"
  fi
done

# The program itself, with no console: a batch through a pipe.
out=$(printf '3 5 7\n' | timeout 120 wine "$build/diofantina.exe")
case $out in
  *"X = 14 + 5t	Y = -7 - 3t"*) echo "diofantina.exe: 3 5 7 solved in a batch" ;;
  *) echo "diofantina.exe printed: $out"; failed=1 ;;
esac
ls -l "$build/diofantina.exe"
exit "$failed"
