#!/bin/sh
# The folders include one way only: the front ends console/ and web/ may
# include dialogue/, which may include euclid/, which includes none of them;
# neither front end includes the other.
#   tests/layers.sh SOURCE_DIR
set -eu
cd "$1"
status=0
check() {  # FOLDER FORBIDDEN...
  folder=$1
  shift
  for other in "$@"; do
    if grep -rn --include="*.h" --include="*.cpp" "#include \"$other/" "$folder"; then
      echo "$folder/ includes $other/" >&2
      status=1
    fi
  done
}
check euclid dialogue console web
check dialogue console web
check console web
check web console
exit $status
