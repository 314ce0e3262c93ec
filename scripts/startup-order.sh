#!/usr/bin/env bash
# Writes apps/velko-occ/startup_order.txt: the program's own functions that
# a text-only start runs (velko-occ -alpha reading an empty input), found
# by callgrind on the Release build, then the variables of the program's
# .data and .bss that the start reads or writes, in the order it first
# touches them (valgrind's lackey). A Release build links them side by
# side at the front of the program's code and of its data, so that a start
# maps a few blocks of each instead of pages all over them (a variable
# brings its whole file's section along, as the data are not compiled in
# sections of their own). Run it again when the start changes much: a
# name that is gone is skipped by the linker, one that is new is only
# placed among the rest.
#   bash scripts/startup-order.sh [release build folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
program="$build/bin/velko-occ"
[ -x "$program" ] || { echo "no $program: build the Release tree first (bash bench/run.sh builds it)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
scratch="$(mktemp -d "${TMPDIR:-/tmp}/velko-order.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"
(cd "$scratch" && VELKO_HOME="$scratch/home" valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$scratch/calls.out" "$program" -alpha </dev/null >/dev/null 2>"$scratch/valgrind.txt")
# Every function of the program's own file with a cost; names only (a
# piece of code callgrind knows by its address alone has no section).
callgrind_annotate --threshold=100 "$scratch/calls.out" |
    awk -v file="[$program]" '$NF == file { name = $(NF - 1); sub(/^[^:]*:/, "", name); if (name ~ /^[A-Za-z_][A-Za-z0-9_.$]*$/ && name !~ /^0x/) print name }' |
    LC_ALL=C sort -u > "$scratch/functions.txt"
# Every load and store of the start; valgrind loads a position-independent
# program at an address of its own, found from the first instruction run
# in the program, its entry point.
(cd "$scratch" && VELKO_HOME="$scratch/home" valgrind --tool=lackey --trace-mem=yes \
    --log-file="$scratch/accesses.txt" "$program" -alpha </dev/null >/dev/null 2>"$scratch/valgrind.txt")
readelf -S -W "$program" | sed 's/\[ */[/' >"$scratch/sections.txt"
nm -S "$program" >"$scratch/symbols.txt"
entry=$(readelf -h "$program" | awk '/Entry point/ { print $NF }')
python3 - "$scratch" "$entry" >"$scratch/variables.txt" <<'PY'
import bisect, sys
scratch, entry = sys.argv[1], int(sys.argv[2], 16)
ranges = []
for line in open(scratch + "/sections.txt"):
    f = line.split()
    if len(f) > 6 and f[1] in (".data", ".bss"):
        ranges.append((int(f[3], 16), int(f[3], 16) + int(f[5], 16)))
symbols = [line.split() for line in open(scratch + "/symbols.txt")]
main = next(int(f[0], 16) for f in symbols if len(f) == 4 and f[2] == "T" and f[3] == "main")
variables = sorted((int(f[0], 16), int(f[1], 16), f[3]) for f in symbols if len(f) == 4 and f[2] in "dDbB")
starts = [v[0] for v in variables]
accesses = []
for line in open(scratch + "/accesses.txt"):
    f = line.split()
    if len(f) == 2 and f[0] in ("I", "L", "S", "M"):
        accesses.append((f[0], int(f[1].split(",")[0], 16)))
# The program's base: the one at which its entry point ran and the first
# instructions of the global functions the start ran (callgrind's list)
# did too, all but a few (the first run wrote the settings file, this one
# finds it written).
ran = {address for kind, address in accesses if kind == "I"}
started = set(line.strip() for line in open(scratch + "/functions.txt"))
functions = [int(f[0], 16) for f in symbols if len(f) == 4 and f[2] == "T" and f[3] in started] + [main]
base = next(address - entry for kind, address in accesses
            if kind == "I" and address >= entry and (address - entry) & 0xfff == 0 and
            sum(address - entry + function in ran for function in functions) >= 0.95 * len(functions))
seen = set()
for kind, address in accesses:
    address -= base
    if kind == "I" or not any(low <= address < high for low, high in ranges):
        continue
    i = bisect.bisect_right(starts, address) - 1
    if i >= 0 and address < variables[i][0] + max(variables[i][1], 1) and variables[i][2] not in seen:
        seen.add(variables[i][2])
        print(variables[i][2])
PY
cat "$scratch/functions.txt" "$scratch/variables.txt" > "$root/apps/velko-occ/startup_order.txt"
echo "$(wc -l < "$scratch/functions.txt") functions and $(wc -l < "$scratch/variables.txt") variables in apps/velko-occ/startup_order.txt"
