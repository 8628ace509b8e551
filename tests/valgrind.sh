#!/bin/sh
# Memcheck over a short batch run: any error, or memory lost for good, fails.
# Exits 77 (skipped) where valgrind is not installed.
bin=$1
command -v valgrind >/dev/null 2>&1 || { echo "valgrind not found: skipped"; exit 77; }
printf '3 5 7\n4 6 10\n4 6 7\n-2 4 6\n5 0 9\n0x1A 010 -7\n1134903170 1836311903 2147483647\nq\n' |
  setsid -w valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    "$bin" >/dev/null
status=$?
# The input ends on an unreadable number, so the program itself exits with 1.
[ "$status" -eq 1 ] || { echo "valgrind or the program failed: status $status"; exit 1; }
