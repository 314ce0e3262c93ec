#!/bin/sh
# A macro thread ticks while velko-occ -alpha waits for its next typed line:
# the second half of the input arrives half a second after the first.
# Usage: thread_ticks_while_idle.sh PROGRAM
program="$1"
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
out=$( (printf "NUMERICS COUNT\nCOUNT = 0\nMTHREAD thread=3, create, cmd='COUNT = COUNT + 1', period=20\n"
        sleep 0.5
        printf "MTHREAD thread=3, kill\nIF COUNT >= 3 : TELL 'ticked while idle'\n") |
       VELKO_HOME="$home" timeout 10 "$program" -alpha) || exit 1
printf '%s\n' "$out"
printf '%s\n' "$out" | grep -qx "ticked while idle"
