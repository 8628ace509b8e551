#!/usr/bin/env bash
# The page's property tests (web/test/properties.test.js) with a million
# cases each, where CI runs a few thousand: BUILD is a native build (its
# dump_records lays out the rows), RUNS the cases, SEED fast-check's seed.
#   tools/properties.sh [BUILD] [RUNS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export DIOFANTINA_RECORDS="$build/tests/dump_records"
export DIOFANTINA_PROPERTY_RUNS=${2:-1000000}
if [ -n "${3:-}" ]; then
  export DIOFANTINA_PROPERTY_SEED=$3
fi
exec node web/test/properties.test.js
