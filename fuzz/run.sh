#!/bin/sh
# Runs every fuzz target for a while on a scratch copy of its seed corpus,
# all of them side by side (each is one process on a core of its own).
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
# Says each target that found a fault; the input that shows it is kept in
# the scratch folder, whose name is printed.
set -eu
build=$1
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
targets="number_reader terminal_keys command_line answer_forms layout markup dialogue"
for target in $targets; do
  mkdir -p "$scratch/$target"
  ("$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$scratch/$target-" "$scratch/$target" "$here/corpus/$target" \
    >"$scratch/$target.log" 2>&1 && touch "$scratch/$target.ok") &
done
wait
found=0
for target in $targets; do
  log="$scratch/$target.log"
  if [ -e "$scratch/$target.ok" ]; then
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), nothing found"
  else
    tail -n 40 "$log"
    echo "$target: a fault was found; its input is in $scratch"
    found=1
  fi
done
[ "$found" = 0 ] || exit 1
rm -rf "$scratch"
