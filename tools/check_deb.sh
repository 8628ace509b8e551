#!/usr/bin/env bash
# Checks a Debian package: unpacks it into a scratch root, runs one batch
# equation through the installed program, looks for its manual page and for
# the guide where its --help says it is, and has lintian (where it is
# installed) check the package.
#   tools/check_deb.sh PACKAGE.deb
set -euo pipefail
deb=$1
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
guide=$("$root/usr/bin/diofantina" --help | tail -n 1 | grep -o '/usr/[^ ]*LEIAME\.md')
test -f "$root$guide" || { echo "no guide at $guide, where --help says it is"; exit 1; }
echo "the guide is at $guide, as --help says"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning "$deb"
  echo "lintian: no error and no warning"
else
  echo "lintian not installed: not checked"
fi
