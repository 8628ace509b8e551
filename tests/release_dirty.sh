#!/bin/sh
# tools/release.sh refuses a checkout with uncommitted changes (a file
# changed, or one not yet added), and makes nothing then. Run on a clone of
# the source's commit; skipped (77) where the source is not a git checkout.
set -eu
source=$1
if ! git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  echo "not a git checkout: skipped"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q "$source" "$scratch/clone"
for change in changed added; do
  (cd "$scratch/clone" && git checkout -q . && git clean -qfd)
  case $change in
    changed) echo "# a change" >>"$scratch/clone/README.md" ;;
    added) echo "a new file" >"$scratch/clone/novo.txt" ;;
  esac
  status=0
  "$scratch/clone/tools/release.sh" "$scratch/out" 2>"$scratch/said" || status=$?
  if [ "$status" != 1 ] || ! grep -q 'uncommitted changes' "$scratch/said" || [ -e "$scratch/out" ]; then
    echo "a checkout with a file $change: status $status, and it said:"
    cat "$scratch/said"
    exit 1
  fi
  echo "a checkout with a file $change: refused"
done
