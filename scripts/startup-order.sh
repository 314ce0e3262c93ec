#!/usr/bin/env bash
# Writes apps/velko-occ/startup_order.txt: the program's own functions that
# a text-only start runs (velko-occ -alpha reading an empty input), found
# by callgrind on the Release build. A Release build links them side by
# side at the front of the program's code, so that a start maps a few
# blocks of it instead of most of it. Run it again when the start changes
# much: a function that is gone is skipped by the linker, one that is new
# is only placed among the rest.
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
    LC_ALL=C sort -u > "$root/apps/velko-occ/startup_order.txt"
echo "$(wc -l < "$root/apps/velko-occ/startup_order.txt") functions in apps/velko-occ/startup_order.txt"
