#!/bin/sh
# With the setting OPENGL=yes the text-only mode draws through the OpenGL
# renderer off-screen: a typed line becomes one display list, an item list
# read back replaces it (the old item's list is dropped, the new one made),
# and the grove that DEBUG_GL prints at each pass end shows exactly that.
# Usage: lists_of_typed_items.sh PROGRAM
program="$1"
# Mesa's own records are not this program's leaks (sanitizer builds).
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
printf '[config]\nOPENGL=yes\nDEBUG_GL=yes\n' > "$home/velko.ini"
out="$home/out.txt"
(cd "$home" && printf "LINES;A (1,2,0),(4,5,0);;\nM2ASCII first\nA2MODEL first\n" |
    VELKO_HOME="$home" MESA_SHADER_CACHE_DISABLE=true timeout 60 "$program" -alpha > "$out") || exit 1
# The grove after each pass: the lines that follow its heading.
groves=$(awk '/^=== Grove/ {n++; next} /^\([0-9]+\) - / {print n ": " $0}' "$out")
expected="1: (0) - 101 - layer,ownerLayer= (0,0) - name= 4353 - mode=0
3: (0) - 102 - layer,ownerLayer= (0,0) - name= 4354 - mode=0"
if [ "$groves" != "$expected" ]; then
    echo "grove contents differ; expected:"; echo "$expected"; echo "got:"; echo "$groves"
    exit 1
fi
grep -qx "<<< destroy exixsting object: id = 101" "$out" || { echo "the old item's list was not dropped"; exit 1; }
