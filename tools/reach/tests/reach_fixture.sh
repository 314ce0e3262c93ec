#!/bin/sh
# Builds the small tree of fixture/ and checks what test-only-functions.sh
# finds in it (fixture/expected.txt, one line per function that only the
# tests reach or nothing reaches), and how --known compares with a list.
# Usage: reach_fixture.sh CMAKE NINJA CXX FINDER SCRIPT FIXTURE
set -eu
cmake=$1 ninja=$2 cxx=$3 finder=$4 script=$5 fixture=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$fixture" -B "$work/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" -DCMAKE_CXX_COMPILER="$cxx" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
"$cmake" --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
export VELKO_REACH="$finder" NINJA="$ninja"
run() { bash "$script" --source "$fixture" "$@" "$work/build"; }

# The whole list, and a failing status while it lists anything.
if run >"$work/found"; then echo "a list of functions ended with status 0"; exit 1; fi
diff "$fixture/expected.txt" "$work/found" || { echo "the list differs from expected.txt"; exit 1; }

# A list of known functions that names all of them passes.
{ echo "# known"; sed 's/\t[a-z]*$/\twaiting/' "$fixture/expected.txt"; } >"$work/all.known"
run --known "$work/all.known" >"$work/out" || { cat "$work/out"; exit 1; }
grep -q "^$(wc -l <"$fixture/expected.txt") functions" "$work/out" || { cat "$work/out"; exit 1; }

# One left out of the list: named, and the status fails.
grep -v 'never_called' "$work/all.known" >"$work/short.known"
if run --known "$work/short.known" >"$work/out"; then echo "a missing entry passed"; exit 1; fi
grep -q "never_called(int)" "$work/out" || { cat "$work/out"; exit 1; }

# An entry no longer found (reached now): named, and the status fails.
{ cat "$work/all.known"; printf 'lib/shapes.cpp\tarea(int, int)\twaiting\n'; } >"$work/stale.known"
if run --known "$work/stale.known" >"$work/out"; then echo "a stale entry passed"; exit 1; fi
grep -q "area(int, int)" "$work/out" || { cat "$work/out"; exit 1; }

# --prune takes the stale entry out, keeps the rest and the comment, and
# the list passes again.
run --known "$work/stale.known" --prune >"$work/out" || { cat "$work/out"; exit 1; }
diff "$work/all.known" "$work/stale.known" || { echo "--prune left the wrong entries"; exit 1; }
run --known "$work/stale.known" >"$work/out" || { cat "$work/out"; exit 1; }

# How a function is reached: from the program's main.
run --why "through_table(int, int)" >"$work/out"
grep -q "main  \[app/main.cpp\]" "$work/out" || { cat "$work/out"; exit 1; }
echo "ok"
