#!/bin/sh
# The C stdio form prints the very bytes diofantina prints, both with no
# terminal and standard input a file, so that bench/batch.sh compares the two
# on the same work.
#   bench/same_bytes.sh DIOFANTINA STDIO_FORM [INPUT]
# Without INPUT, on equations that meet every verdict: families (one with a
# 64-bit product, one with c negative), no solution, not positive, b = 0 (with
# a = 0 too), several equations on one line and, last, a failed read. The
# outputs are kept in a folder under TMPDIR while they are compared. Exits 77
# (skipped) where setsid is missing.
set -eu
program=$1
c_form=$2
command -v setsid >/dev/null 2>&1 || { echo "setsid not found: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ $# -ge 3 ]; then
  input=$3
else
  input=$scratch/input
  printf '%s\n' \
    '3 5 7' \
    '4 6 10' \
    '3 5 -7' \
    '5 3 2000000000' \
    '0x1A 010 -0x10' \
    '4 6 7' \
    '-2 4 3' \
    '-2 4 6' \
    '0 5 10' \
    '5 0 9' \
    '0 0 5' \
    '1 1 1 6 4 10 7 7 7' \
    '4 6 q' >"$input"
fi

# Each must end by itself, with the same status: 0, or 1 after a failed
# read. Anything else (a crash, a program that did not start) is a failure
# even if the bytes agree.
status=0
setsid -w "$program" <"$input" >"$scratch/diofantina" 2>/dev/null || status=$?
c_status=0
setsid -w "$c_form" <"$input" >"$scratch/stdio_form" || c_status=$?
if [ "$status" -gt 1 ] || [ "$status" -ne "$c_status" ]; then
  echo "diofantina ended with status $status, the C stdio form with $c_status" >&2
  exit 1
fi
if [ ! -s "$scratch/diofantina" ]; then
  echo "diofantina printed nothing" >&2
  exit 1
fi
if ! cmp "$scratch/diofantina" "$scratch/stdio_form" >&2; then
  echo "the C stdio form prints other bytes than diofantina" >&2
  exit 1
fi
