#!/bin/sh
# The manual page renders without a single warning, is plain ASCII, and
# carries the project's version. Exits 77 (skipped) where groff is missing.
page=$1
version=$2
command -v groff >/dev/null 2>&1 || { echo "groff not found: skipped"; exit 77; }
warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
if LC_ALL=C grep -n '[^ -~	]' "$page"; then
  echo "the lines above are not plain ASCII"
  exit 1
fi
head -n 1 "$page" | grep -q "diofantina $version" || { echo "no version $version in the title line"; exit 1; }
