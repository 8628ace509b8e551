#!/bin/sh
# The folders include one way only, each the floors under it and never one
# above:
#   euclid/      the arithmetic
#   layout/      where a line may break (beside euclid/: neither uses the other)
#   io/          the interfaces of the outside world and the texts
#   answer/      the verdicts' writers
#   dialogue/    the cycle, the number reader and the command line
#   classroom/   the exercises, the round of practice and the worksheet
#   formats/     the worksheet as files for import and print: Moodle, LaTeX
#   console/ and web/, the front ends, which never include each other.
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
check euclid layout io answer dialogue classroom formats console web
check layout euclid io answer dialogue classroom formats console web
check io answer dialogue classroom formats console web
check answer dialogue classroom formats console web
check dialogue classroom formats console web
check classroom formats console web
check formats console web
check console web
check web console
exit $status
