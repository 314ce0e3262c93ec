#!/usr/bin/env bash
# Lists the functions of the production sources that only the tests reach,
# or that nothing reaches: one a line, "source<TAB>function<TAB>tests" or
# "...<TAB>nothing". Production is what the build installs (the programs,
# the shared objects they load, the installed archives) and the build's
# own tools; the entries are each program's main, a shared object's own
# functions, the static constructors of every object linked in, and the
# functions the installed headers and the plug-in headers (public/) declare.
# The references are the relocations of the objects (tools/reach), which
# the normal build compiles with a section per function.
#
# Usage: test-only-functions.sh [--known FILE] [--why NAME] [--source DIR] [BUILD_DIR]
#   BUILD_DIR  a built tree (default build/); every target must be built.
#   --source   the source tree BUILD_DIR was configured from (default this
#              checkout).
#   --known    compare with FILE (lines "source<TAB>function<TAB>why"; #
#              begins a comment): print the functions missing from FILE and
#              the entries of FILE no longer found, and fail when there is
#              either; else print how many of FILE's entries remain.
#   --prune    with --known: take the entries no longer found out of FILE
#              (the list only shrinks this way; a new function is added by
#              hand, with the reason it stays).
#   --why      print how NAME (a symbol or a demangled name) is reached.
# VELKO_REACH names the finder program (default BUILD_DIR/tools/velko-reach),
# NINJA the build tool (default ninja on the path).
# Without --known the status is 1 while it prints any function.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
known="" why="" prune="" build="$src/build" tree="$src"
while [ $# -gt 0 ]; do
    case "$1" in
    --known) known="$2"; shift 2 ;;
    --why) why="$2"; shift 2 ;;
    --prune) prune=1; shift ;;
    --source) tree="$(cd "$2" && pwd)"; shift 2 ;;
    -*) echo "test-only-functions: unknown option $1" >&2; exit 2 ;;
    *) build="$1"; shift ;;
    esac
done
build="$(cd "$build" && pwd)"
finder="${VELKO_REACH:-$build/tools/velko-reach}"
if [ ! -x "$finder" ]; then
    echo "test-only-functions: $finder is not built" >&2
    exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The link and archive commands of every target, as Ninja runs them.
ninja="${NINJA:-ninja}"
rules=$("$ninja" -C "$build" -t rules | grep -E '_(LINKER|LIBRARY_LINKER)__' || true)
# shellcheck disable=SC2086
"$ninja" -C "$build" -t compdb $rules >"$work/links.json"
python3 "$src/scripts/reach_plan.py" "$tree" "$build" "$work/links.json" >"$work/plan"

if [ -n "$why" ]; then
    "$finder" "$work/plan" --why "$why"
    exit 0
fi
"$finder" "$work/plan" >"$work/found"

if [ -z "$known" ]; then
    cat "$work/found"
    [ ! -s "$work/found" ]
    exit
fi
# Entries are compared by source and function; the third column of each
# side (who reaches it, why it stays) is not part of the key.
cut -f1,2 "$work/found" | sort -u >"$work/found.keys"
grep -v '^#' "$known" | grep -v '^[[:space:]]*$' | cut -f1,2 | sort -u >"$work/known.keys" || true
comm -23 "$work/found.keys" "$work/known.keys" >"$work/new"
comm -13 "$work/found.keys" "$work/known.keys" >"$work/gone"
status=0
if [ -s "$work/new" ]; then
    echo "Functions only the tests reach, or nothing, that $known does not list:"
    grep -F -f "$work/new" "$work/found" | sed 's/^/  /'
    status=1
fi
if [ -s "$work/gone" ] && [ -n "$prune" ]; then
    # Keep comments and every entry still found, in their order.
    awk -F'\t' 'NR == FNR { gone[$1 FS $2] = 1; next } /^#/ || !(($1 FS $2) in gone)' "$work/gone" "$known" \
        >"$work/pruned"
    cp "$work/pruned" "$known"
    echo "Took $(wc -l <"$work/gone") entries no longer found out of $known."
elif [ -s "$work/gone" ]; then
    echo "Entries of $known that are now reached or gone (take them out, or run with --prune):"
    sed 's/^/  /' "$work/gone"
    status=1
fi
if [ "$status" = 0 ]; then
    echo "$(wc -l <"$work/found.keys") functions of $known remain; nothing else is reached only by tests."
fi
exit "$status"
