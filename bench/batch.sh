#!/usr/bin/env bash
# Whole-program benchmark: diofantina against the plain C stdio form of the
# same dialogue, both with no console and output to a file.
#   bench/batch.sh [BUILD_DIR] [EQUATIONS]
# Prints the median time of each over several runs and their ratio, for a
# batch of equations and for one equation from start to exit, and the peak
# resident memory of each on the batch. The files live in memory (/dev/shm)
# where there is one, so that the disk's speed does not blur the ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-1000000}
batch_runs=7
startup_runs=301

cmake -S "$here/.." -B "$build" -DDIOFANTINA_BENCH=ON >/dev/null
cmake --build "$build" --target diofantina stdio_form make_equations timeit -j >/dev/null
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/diofantina-bench.XXXXXX)
else
  scratch=$(mktemp -d)
fi
trap 'rm -rf "$scratch"' EXIT
program=$build/diofantina
c_form=$build/bench/stdio_form
timeit=$build/bench/timeit

"$build/bench/make_equations" "$count" >"$scratch/equations"
echo "3 5 7" >"$scratch/one"

# Both must do the same work: the same bytes out for the same bytes in.
setsid -w "$program" <"$scratch/equations" >"$scratch/out.diofantina"
setsid -w "$c_form" <"$scratch/equations" >"$scratch/out.c"
if ! cmp -s "$scratch/out.diofantina" "$scratch/out.c"; then
  echo "the two programs print different output" >&2
  exit 1
fi
out_bytes=$(wc -c <"$scratch/out.c")

median() {  # RUNS INPUT PROGRAM -> seconds
  "$timeit" "$1" "$2" "$scratch/out" "$3" | cut -d' ' -f1
}

peak_kib() {  # INPUT PROGRAM -> KiB
  if [ -x /usr/bin/time ]; then
    setsid -w /usr/bin/time -v "$2" <"$1" 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident set size/ { print $2 }'
  else
    "$timeit" 1 "$1" "$scratch/out" "$2" | cut -d' ' -f2
  fi
}

batch_d=$(median "$batch_runs" "$scratch/equations" "$program")
batch_c=$(median "$batch_runs" "$scratch/equations" "$c_form")
start_d=$(median "$startup_runs" "$scratch/one" "$program")
start_c=$(median "$startup_runs" "$scratch/one" "$c_form")
rss_d=$(peak_kib "$scratch/equations" "$program")
rss_c=$(peak_kib "$scratch/equations" "$c_form")

awk -v n="$count" -v bytes="$out_bytes" -v cores="$(nproc)" -v where="$(dirname "$scratch")" \
  -v bd="$batch_d" -v bc="$batch_c" -v sd="$start_d" -v sc="$start_c" \
  -v md="$rss_d" -v mc="$rss_c" 'BEGIN {
  printf "%d equations, %.1f MB of output to %s, %d cores\n", n, bytes / 1e6, where, cores
  printf "%-22s %12s %12s %8s\n", "", "diofantina", "C stdio", "ratio"
  printf "%-22s %11.3fs %11.3fs %8.3f\n", "batch (median)", bd, bc, bd / bc
  printf "%-22s %10.3fms %10.3fms %8.3f\n", "start-up (median)", sd * 1e3, sc * 1e3, sd / sc
  printf "%-22s %9d KiB %9d KiB %+7d KiB\n", "peak resident memory", md, mc, md - mc
}'
