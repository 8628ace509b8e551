#!/bin/sh
# Runs inside the terminal under test: records the terminal's mode before and
# after, runs diofantina under strace and records its exit status.
# Usage: session.sh DIR PROGRAM
dir=$1
prog=$2
tty >"$dir/tty.tmp" && mv "$dir/tty.tmp" "$dir/tty"
# Wait until the test has seen the window (VTE changes the mode just after
# starting its child), then take the mode as it stands.
while [ ! -e "$dir/go" ]; do sleep 0.02; done
stty -g >"$dir/before"
strace -f -o "$dir/strace.log" -s 4096 -ttt -T -e trace=openat,close,read,write "$prog"
status=$?
stty -g >"$dir/after"
echo "$status" >"$dir/status.tmp" && mv "$dir/status.tmp" "$dir/status"
