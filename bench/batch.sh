#!/usr/bin/env bash
# Whole-program benchmark: diofantina against the plain C stdio form of the
# same dialogue, both with no console and output to a file.
#   bench/batch.sh [BUILD_DIR] [EQUATIONS]
# Prints the median time of each over several runs, taken in turns, and their
# ratio, for a batch of equations and for one equation from start to exit,
# and the peak resident memory of each on the batch. The files live in memory (/dev/shm)
# where there is one, so that the disk's speed does not blur the ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
count=${2:-1000000}
batch_runs=7
startup_runs=43  # per round, 7 rounds

# shellcheck source=bench/common.sh
. "$here/common.sh"
build_targets diofantina stdio_form make_equations timeit
program=$build/diofantina
c_form=$build/bench/stdio_form
timeit=$build/bench/timeit

"$build/bench/make_equations" "$count" >"$scratch/equations"
echo "3 5 7" >"$scratch/one"

# Both must do the same work: the same bytes out for the same bytes in.
TMPDIR=$scratch "$here/same_bytes.sh" "$program" "$c_form" "$scratch/equations"
out_bytes=$(setsid -w "$c_form" <"$scratch/equations" | wc -c)

seconds() {  # RUNS INPUT PROGRAM -> the median of RUNS runs, in seconds
  "$timeit" "$1" "$2" "$scratch/out" "$3" | cut -d' ' -f1
}

# The two programs take turns, a round each, so that a slower spell of the
# machine falls on both alike. Prints the median over the rounds of each.
alternate() {  # ROUNDS RUNS_PER_ROUND INPUT -> seconds seconds
  for _ in $(seq "$1"); do
    echo "$(seconds "$2" "$3" "$program") $(seconds "$2" "$3" "$c_form")"
  done | awk '{ d[NR] = $1; c[NR] = $2 }
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return a[int((n + 1) / 2)]
    }
    END { print median(d, NR), median(c, NR) }'
}

peak_kib() {  # INPUT PROGRAM -> KiB
  if [ -x /usr/bin/time ]; then
    setsid -w /usr/bin/time -v "$2" <"$1" 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident set size/ { print $2 }'
  else
    "$timeit" 1 "$1" "$scratch/out" "$2" | cut -d' ' -f2
  fi
}

read -r batch_d batch_c < <(alternate "$batch_runs" 1 "$scratch/equations")
read -r start_d start_c < <(alternate 7 "$startup_runs" "$scratch/one")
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
