#!/bin/sh
# Runs every fuzz target for a while on a scratch copy of its seed corpus.
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
# Stops at the first target that finds a fault; the input that shows it is
# kept in the scratch folder, whose name is printed.
set -eu
build=$1
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
for target in number_reader terminal_keys command_line answer_forms layout markup dialogue; do
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  if ! "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$scratch/$target-" "$scratch/$target" "$here/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: a fault was found; its input is in $scratch"
    exit 1
  fi
  echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), nothing found"
done
rm -rf "$scratch"
