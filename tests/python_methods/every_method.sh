#!/bin/sh
# Runs every_method.py in velko-occ -alpha (the end of the typed input ends
# every wait for a point or an event) and checks its verdict: all 440
# methods but Velko.end called with each argument pattern, none broke the
# rule, and the program went on to the line after the script.
# Usage: every_method.sh PROGRAM
program="$1"
here=$(dirname "$0")
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
cp "$here/every_method.py" "$home/" || exit 1
cd "$home" || exit 1
printf "kolvar on\nexecfile('every_method.py')\nkolvar off\nTELL 'the program went on'\n" |
    VELKO_HOME="$home" timeout 240 "$program" -alpha > out.txt 2>&1
status=$?
[ $status -eq 0 ] || { echo "velko-occ ended with status $status"; tail -20 out.txt; exit 1; }
cat verdict.txt 2>/dev/null || { echo "no verdict written"; tail -20 out.txt; exit 1; }
grep -qx "ok 440 methods 3520 calls" verdict.txt || exit 1
grep -qx "the program went on" out.txt || { echo "the line after the script did not run"; exit 1; }
