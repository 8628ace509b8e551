#!/bin/sh
# Prints the project's version, as CMakeLists.txt's project() gives it.
sed -n 's/^project(diofantina VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
