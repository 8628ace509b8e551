#!/bin/sh
# Every C and C++ file as clang-format writes it, and clang-tidy clean with
# the project's .clang-tidy (whose warnings are errors) over the project's
# sources in the builds' compile databases, each file once.
#   tools/check_style.sh BUILD_DIR...
set -eu
cd "$(dirname "$0")/.."
git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
seen=""
for build in "$@"; do
  # Only the project's own files: a database may also hold GoogleTest's.
  files=$(python3 - "$build/compile_commands.json" "$(pwd)" $seen <<'PY'
import json, sys
database, root, seen = sys.argv[1], sys.argv[2] + "/", set(sys.argv[3:])
for entry in json.load(open(database)):
    path = entry["file"]
    if path.startswith(root) and "/googletest/" not in path and path not in seen:
        seen.add(path)
        print(path)
PY
)
  [ -n "$files" ] || continue
  # emscripten's compiler knows its own system headers; clang-tidy is told.
  extra=""
  if grep -q 'em++' "$build/compile_commands.json"; then
    for flag in $(em++ --cflags); do
      extra="$extra --extra-arg=$flag"
    done
  fi
  # shellcheck disable=SC2086  # $extra is a list of words
  echo "$files" | xargs -P "$(nproc)" -n 1 clang-tidy --quiet -p "$build" $extra \
    >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
    exit 1
  }
  seen="$seen $files"
done
