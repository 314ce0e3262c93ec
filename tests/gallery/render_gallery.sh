#!/bin/sh
# Renders one gallery command file off the screen, on the default drawing
# path or through the OpenGL renderer, into OUTPUT.
# Usage: render_gallery.sh PROGRAM COMMAND_FILE default|opengl OUTPUT
program="$1" commands="$2" path="$3" output="$4"
# Mesa's own records are not this program's leaks (sanitizer builds).
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
if [ "$path" = opengl ]; then
    printf '[config]\nOPENGL=yes\n' > "$home/velko.ini"
else
    : > "$home/velko.ini"
fi
name=$(basename "$commands" .cmd)
(cd "$home" && HOME="$home" VELKO_HOME="$home" MESA_SHADER_CACHE_DISABLE=true \
    timeout 120 "$program" -alpha < "$commands" > "$home/out.txt" 2>&1) || {
    echo "$name: velko-occ ended with status $?"; cat "$home/out.txt"; exit 1; }
[ -s "$home/$name.png" ] || { echo "$name: no picture written"; cat "$home/out.txt"; exit 1; }
cp "$home/$name.png" "$output"
