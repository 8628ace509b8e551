#!/usr/bin/env bash
# Two builds of diofantina on the same batch, in turns: this tree's and
# another (an earlier commit's, say), with no console and output to a file
# in memory. Checks first that both print the same bytes, then prints the
# median batch time of each over ROUNDS rounds, their ratio, and, with
# valgrind, the instructions each executes on a fifth of the batch (a count
# that does not depend on the machine's load).
#   bench/ab.sh OTHER_PROGRAM [BUILD_DIR] [EQUATIONS] [ROUNDS] [-- ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
other=$(realpath "$1")
build=${2:-$here/../build}
count=${3:-1000000}
rounds=${4:-21}
shift $(($# < 4 ? $# : 4))
[ "${1:-}" = "--" ] && shift
args=("$@")

# shellcheck source=bench/common.sh
. "$here/common.sh"
build_targets diofantina make_equations timeit
this=$build/diofantina
timeit=$build/bench/timeit

"$build/bench/make_equations" "$count" >"$scratch/equations"
setsid -w "$this" "${args[@]}" <"$scratch/equations" >"$scratch/out.this"
setsid -w "$other" "${args[@]}" <"$scratch/equations" >"$scratch/out.other"
if ! cmp -s "$scratch/out.this" "$scratch/out.other"; then
  echo "the two builds print different output" >&2
  exit 1
fi

seconds() {  # PROGRAM -> the time of one run, in seconds
  "$timeit" 1 "$scratch/equations" "$scratch/out" "$1" "${args[@]}" | cut -d' ' -f1
}
# Each round runs both, the first of them taking turns.
for round in $(seq "$rounds"); do
  if ((round % 2)); then
    t=$(seconds "$this") o=$(seconds "$other")
  else
    o=$(seconds "$other") t=$(seconds "$this")
  fi
  echo "$t $o"
done | awk -v n="$count" -v r="$rounds" '{ t[NR] = $1; o[NR] = $2; q[NR] = $1 / $2 }
  function median(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { x = a[j]; a[j] = a[j - 1]; a[j - 1] = x }
    return a[int((n + 1) / 2)]
  }
  END {
    printf "%d equations, %d rounds: this %.4f s, other %.4f s (medians); ", n, r, median(t, NR), median(o, NR)
    m = median(q, NR)  # sorts q
    printf "ratio of each round: median %.4f, from %.4f to %.4f\n", m, q[1], q[NR]
  }'

if command -v valgrind >/dev/null; then
  head -n "$((count / 5))" "$scratch/equations" >"$scratch/fifth"
  instructions() {  # PROGRAM -> instructions executed
    setsid -w valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" "${args[@]}" \
      <"$scratch/fifth" 2>&1 >/dev/null | awk '/Collected/ { print $NF }'
  }
  i_this=$(instructions "$this")
  i_other=$(instructions "$other")
  awk -v a="$i_this" -v b="$i_other" -v n="$((count / 5))" 'BEGIN {
    printf "instructions on %d lines: this %d, other %d, ratio %.4f\n", n, a, b, a / b }'
fi
