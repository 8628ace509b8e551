#!/bin/sh
# The Debian packages of the roles named (tools/packages.txt), build's
# always among them; of every role with --all.
#   sudo apt-get install $(tools/packages.sh web)
set -eu
list="$(dirname "$0")/packages.txt"
if [ "${1:-}" = "--all" ]; then
  # shellcheck disable=SC2046  # a list of roles
  set -- $(sed -n 's/^\([a-z]*\):.*/\1/p' "$list")
fi
packages=""
for role in build "$@"; do
  line=$(grep "^$role:" "$list") || {
    echo "no role '$role' in $list" >&2
    exit 2
  }
  for package in ${line#*:}; do
    case $package in
    *\?) command -v "${package%\?}" >/dev/null || packages="$packages ${package%\?}" ;;
    *) packages="$packages $package" ;;
    esac
  done
done
# shellcheck disable=SC2086  # a list of packages
echo $packages | tr ' ' '\n' | awk '!seen[$0]++' | tr '\n' ' ' | sed 's/ $/\n/'
