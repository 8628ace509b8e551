#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR, unpacks it into a scratch root,
# runs one batch equation through the installed program, and has lintian
# (where it is installed) check the package.
#   tools/check_deb.sh BUILD_DIR
set -euo pipefail
build=$1
rm -f "$build"/diofantina_*.deb  # a package of an earlier version left behind
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/diofantina_*.deb)
dpkg-deb --info "$deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
out=$(printf '3 5 7\n' | setsid -w "$root/usr/bin/diofantina")
case $out in
  *"X = 14 + 5t	Y = -7 - 3t"*) echo "installed program: 3 5 7 solved" ;;
  *) echo "installed program printed: $out"; exit 1 ;;
esac
test -f "$root/usr/share/man/man1/diofantina.1.gz"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb"
  echo "lintian: no error"
else
  echo "lintian not installed: not checked"
fi
