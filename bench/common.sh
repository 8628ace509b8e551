# Sourced by the benchmark scripts, after `here` and `build` are set.
# shellcheck shell=bash disable=SC2154  # here and build are theirs

# Configures `build` with the benchmarks and builds the targets named.
build_targets() {
  cmake -S "$here/.." -B "$build" -DDIOFANTINA_BENCH=ON >/dev/null
  cmake --build "$build" --target "$@" -j >/dev/null
}

# A scratch folder, removed at exit, in memory (/dev/shm) where there is one,
# so that the disk's speed does not blur the timings.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/diofantina-bench.XXXXXX)
else
  scratch=$(mktemp -d)
fi
trap 'rm -rf "$scratch"' EXIT
