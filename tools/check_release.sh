#!/usr/bin/env bash
# Checks a release folder that tools/release.sh made: it holds its five
# files and no other, their checksums hold, the package passes its checks
# and lintian, the zip's program answers 3 5 7 under wine, the page file
# opened from disk in Chromium solves 3 5 30, and the source tarball builds
# with the README's command, whose program then answers 3 5 7.
#   tools/check_release.sh [RELEASE_DIR]      (RELEASE_DIR: release/diofantina-VERSION)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(tools/version.sh)
name=diofantina-$version
release=$(cd "${1:-release/$name}" && pwd)
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
family="X = 14 + 5t	Y = -7 - 3t"

# The files, and their checksums.
deb=$(cd "$release" && ls diofantina_"$version"_*.deb)
expected=$(printf '%s\n' SHA256SUMS "$deb" diofantina.html "$name-windows.zip" "$name.tar.gz" | sort)
present=$(cd "$release" && find . -mindepth 1 -printf '%P\n' | sort)
if [ "$present" != "$expected" ]; then
  printf 'the release holds:\n%s\nbut should hold:\n%s\n' "$present" "$expected"
  exit 1
fi
summed=$(awk '{print $2}' "$release/SHA256SUMS" | sort)
[ "$summed" = "$(grep -v '^SHA256SUMS$' <<<"$expected")" ] || { echo "SHA256SUMS does not list every file"; exit 1; }
(cd "$release" && sha256sum -c SHA256SUMS)
# The guide names each file, so that a teacher finds the one to use.
while read -r file; do
  grep -qF "\`$file\`" LEIAME.md || { echo "LEIAME.md does not name $file"; exit 1; }
done < <(grep -v '^SHA256SUMS$' <<<"$expected")

# The Debian package.
tools/check_deb.sh "$release/$deb"

# The zip: the program, the guide and the licence, in one folder.
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$release/$name-windows.zip")
held=$(cd "$scratch/zip" && find . -type f | sort)
want=$(printf './%s/%s\n' "$name" LEIAME.md "$name" LICENSE.txt "$name" diofantina.exe | sort)
[ "$held" = "$want" ] || { printf 'the zip holds:\n%s\n' "$held"; exit 1; }
cmp "$scratch/zip/$name/LEIAME.md" LEIAME.md
out=$(printf '3 5 7\n' | timeout 120 wine "$scratch/zip/$name/diofantina.exe")
case $out in
  *"$family"*) echo "the zip's diofantina.exe: 3 5 7 solved under wine" ;;
  *) echo "the zip's diofantina.exe printed: $out"; exit 1 ;;
esac

# The page file, from disk.
DIOFANTINA_ONE_FILE=$release/diofantina.html CI=true \
  node web/test/release.test.js "$release"

# The tarball, built with the README's command as it is written there.
tar -xzf "$release/$name.tar.gz" -C "$scratch"
command=$(grep -m 1 -- '--target diofantina -j && ./build/diofantina$' "$scratch/$name/README.md" | sed 's/^ *//')
[ -n "$command" ] || { echo "no build command in the tarball's README"; exit 1; }
echo "in the tarball: $command"
out=$(cd "$scratch/$name" && printf '3 5 7\n' | setsid -w bash -c "$command" 2>&1)
case $out in
  *"$family"*) echo "the tarball's build: 3 5 7 solved" ;;
  *) echo "the tarball's build printed: $out" | tail -n 40; exit 1 ;;
esac
echo "the release $release holds together"
