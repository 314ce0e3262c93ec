#!/bin/sh
# A macro thread ticks while velko-occ -alpha waits for its next typed line:
# the second half of the input arrives half a second after the program has
# read the first (it says "waiting"), however slowly it started.
# Usage: thread_ticks_while_idle.sh PROGRAM
program="$1"
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
out="$home/out.txt"
(printf "NUMERICS COUNT\nCOUNT = 0\nMTHREAD thread=3, create, cmd='COUNT = COUNT + 1', period=20\nTELL 'waiting'\n"
 i=0
 until grep -qx "waiting" "$out" 2>/dev/null || [ $i -ge 200 ]; do sleep 0.1; i=$((i + 1)); done
 sleep 0.5
 printf "MTHREAD thread=3, kill\nIF COUNT >= 3 : TELL 'ticked while idle'\n") |
    VELKO_HOME="$home" timeout 30 "$program" -alpha > "$out" || exit 1
cat "$out"
grep -qx "ticked while idle" "$out"
