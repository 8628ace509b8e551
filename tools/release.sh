#!/usr/bin/env bash
# Makes a release of the commit checked out: one folder, diofantina-VERSION/,
# holding the page in one file (diofantina.html), the Debian package, a zip
# for Windows (the program, the guide and the licence), the source tarball
# and SHA256SUMS. Each is built from the tarball itself, so that what is
# released is what the tarball holds; the three builds run side by side.
#   tools/release.sh [--allow-dirty] [OUT_DIR]      (OUT_DIR: release)
# A checkout with uncommitted changes is refused; with --allow-dirty its
# tracked files are released as they are in the working tree.
# Needs the packages of the roles build, package, web and windows
# (tools/packages.sh), and npm's registry or its cache for the page.
set -euo pipefail
cd "$(dirname "$0")/.."

dirty=no
out_dir=release
for argument in "$@"; do
  case $argument in
    --allow-dirty) dirty=yes ;;
    -*) echo "release.sh: unknown option $argument" >&2; exit 2 ;;
    *) out_dir=$argument ;;
  esac
done

version=$(tools/version.sh)
name=diofantina-$version
revision=HEAD
if [ -n "$(git status --porcelain)" ]; then
  if [ "$dirty" = no ]; then
    git status --short >&2
    echo "release.sh: the checkout has uncommitted changes (above); commit them, or release them with --allow-dirty" >&2
    exit 1
  fi
  revision=$(git stash create)
  revision=${revision:-HEAD} # only untracked files, which are not released
  echo "release.sh: releasing the working tree's tracked files as they are"
fi
# The commit's time, for the dates inside the zip.
stamp=$(date -u -d "@$(git log -1 --format=%ct HEAD)" '+%Y-%m-%d %H:%M:%S UTC')

out=$out_dir/$name
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

git archive --format=tar.gz --prefix="$name/" -o "$out/$name.tar.gz" "$revision"
tar -xzf "$out/$name.tar.gz" -C "$scratch"
source=$scratch/$name

linux() {
  cmake -S "$source" -B "$scratch/linux" -DDIOFANTINA_TESTS=OFF
  cmake --build "$scratch/linux" --target diofantina -j
  (cd "$scratch/linux" && cpack -G DEB)
  cp "$scratch/linux/diofantina_${version}_"*.deb "$out/"
}
page() {
  emcmake cmake -S "$source" -B "$scratch/web" -DDIOFANTINA_TESTS=OFF
  cmake --build "$scratch/web" -j
  cp "$scratch/web/web/dist/diofantina.html" "$out/"
}
windows() {
  cmake -S "$source" -B "$scratch/windows" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DDIOFANTINA_TESTS=OFF
  cmake --build "$scratch/windows" --target diofantina -j
  # Stripped once linked (the linker's -s makes a program that does not start).
  cmake --install "$scratch/windows" --strip --prefix "$scratch/windows-installed"
  local staged=$scratch/zip/$name
  mkdir -p "$staged"
  cp "$scratch/windows-installed/bin/diofantina.exe" "$staged/"
  cp "$source/LEIAME.md" "$staged/"
  cp "$source/LICENSE" "$staged/LICENSE.txt"
  (cd "$scratch/zip" &&
    cmake -E tar cf "$out/$name-windows.zip" --format=zip --mtime="$stamp" "$name")
}

declare -A pid
for build in linux page windows; do
  "$build" >"$scratch/$build.log" 2>&1 &
  pid[$build]=$!
done
failed=0
for build in "${!pid[@]}"; do
  if ! wait "${pid[$build]}"; then
    tail -n 40 "$scratch/$build.log"
    echo "release.sh: the $build build failed (its log's end above)" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

(cd "$out" && sha256sum -- * >"$scratch/SHA256SUMS" && mv "$scratch/SHA256SUMS" SHA256SUMS)
echo "release.sh: $out"
(cd "$out" && ls -l && cat SHA256SUMS)
