#!/bin/sh
# The style of every file, each language with its own ecosystem's tools:
# shell scripts shellcheck clean; C and C++ as clang-format writes them (.clang-format); JavaScript as
# Prettier writes it and ESLint clean (web/.prettierrc.json,
# web/eslint.config.js, run from web/node_modules: npm ci there first);
# Python as black writes it and flake8 clean (pyproject.toml, .flake8).
# Given builds, clang-tidy with the project's .clang-tidy (whose warnings
# are errors) over the project's sources in their compile databases, each
# file once; a configured build is enough. --tidy-only leaves out the rest.
#   tools/check_style.sh [--tidy-only] [BUILD_DIR...]
set -eu
cd "$(dirname "$0")/.."
tidy_only=false
if [ "${1:-}" = "--tidy-only" ]; then
  tidy_only=true
  shift
fi

if ! $tidy_only; then
  # Every shell script: those named .sh, and those that begin by naming a
  # shell (.ci/run).
  git ls-files | while read -r file; do
    case $file in
    *.sh) echo "$file" ;;
    *) head -n 1 "$file" | grep -qE '^#!(/usr/bin/env |/bin/)(ba|da)?sh' && echo "$file" ;;
    esac
  done | xargs shellcheck
  git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
  (cd web && npx --no-install prettier --check --log-level warn '**/*.js' '*.mjs' && npx --no-install eslint .)
  git ls-files '*.py' | xargs black --check --quiet
  git ls-files '*.py' | xargs flake8
fi

seen=""
for build in "$@"; do
  # Only the project's own files: a database may also hold GoogleTest's.
  # shellcheck disable=SC2086  # $seen is a list of paths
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
  # GCC's link-time optimisation flags mean nothing to clang; emscripten's
  # compiler knows its own system headers, and clang-tidy is told.
  extra="--extra-arg=-Wno-ignored-optimization-argument"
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
