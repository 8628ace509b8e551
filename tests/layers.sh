#!/bin/sh
# The folders include one way only: console/ may include dialogue/, which may
# include euclid/, which includes none of them. web/ is a front end beside
# console/: of console/ it takes only the number reader, which is
# platform-free.
#   tests/layers.sh SOURCE_DIR
set -eu
cd "$1"
status=0
check() {  # FOLDER FORBIDDEN...
  folder=$1
  shift
  for other in "$@"; do
    if grep -n "#include \"$other/" "$folder"/*; then
      echo "$folder/ includes $other/" >&2
      status=1
    fi
  done
}
check euclid dialogue console web
check dialogue console web
check console web
if grep -n '#include "console/' web/*.cpp web/*.h | grep -v '"console/number_reader.h"'; then
  echo "web/ includes console/ beyond its number reader" >&2
  status=1
fi
if grep -n '#include "console/' console/number_reader.* | grep -v '"console/number_reader.h"'; then
  echo "the number reader includes the rest of console/" >&2
  status=1
fi
exit $status
