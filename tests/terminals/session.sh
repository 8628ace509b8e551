#!/bin/sh
# Runs inside the terminal under test: records the terminal's mode before and
# after, runs diofantina under strace, records its exit status and whatever
# the terminal sent that the program left unread.
# Usage: session.sh DIR PROGRAM
dir=$1
prog=$2
# A Ctrl+C or Ctrl+\\ that reaches the program must not end this shell too;
# a trap (not an ignore) leaves the program its own default handling.
trap : INT QUIT
tty >"$dir/tty.tmp" && mv "$dir/tty.tmp" "$dir/tty"
# Wait until the test has seen the window (VTE changes the mode just after
# starting its child), then take the mode as it stands.
while [ ! -e "$dir/go" ]; do sleep 0.02; done
stty -g >"$dir/before"
# -ttt stamps each call as it begins, -T adds how long it took.
strace -f -o "$dir/strace.log" -s 4096 -ttt -T -e trace=openat,close,read,write,poll "$prog"
status=$?
stty -g >"$dir/after"
# Bytes still waiting in the terminal: each read returns what is there, and
# the first that finds nothing within 0.2 s ends dd.
stty -icanon -echo min 0 time 2
dd bs=4096 count=16 of="$dir/leftover" 2>/dev/null
stty "$(cat "$dir/after")"
echo "$status" >"$dir/status.tmp" && mv "$dir/status.tmp" "$dir/status"
