#!/bin/sh
# Runs the link command given, and fails when the list of functions that
# may wait (asyncify.txt) names one that the program does not have: the
# tool only warns, and the page would then break where it waits. What the
# link wrote is removed, so that the next build links again.
#   web/link.sh COMMAND...
log=$(mktemp)
"$@" >"$log" 2>&1
status=$?
cat "$log" >&2
if grep -q 'list contained' "$log"; then
  echo "web/asyncify.txt names a function that is not in the program" >&2
  previous=""
  for arg in "$@"; do
    if [ "$previous" = "-o" ]; then
      rm -f "$arg" "${arg%.js}.wasm"
      break
    fi
    previous=$arg
  done
  status=1
fi
rm -f "$log"
exit $status
