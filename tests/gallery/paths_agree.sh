#!/bin/sh
# Renders gallery command files on the default drawing path and through
# the OpenGL renderer and compares the two pictures with each other by
# structure (PICTURE_MATCH: every lit pixel of either within two pixels of
# a lit pixel of the other), so a line, mark or character that one path
# draws and the other does not, or draws turned, fails whatever the stored
# references say.
# Usage: PICTURE_MATCH=program paths_agree.sh PROGRAM SOURCE_DIR NAME ...
#        (a NAME ending in .cmd is a command file of its own, else the
#        gallery file of that name)
program="$1" source="$2"
if [ ! -x "${PICTURE_MATCH:-}" ]; then
    echo "PICTURE_MATCH does not name the picture comparison program"
    exit 1
fi
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0
for name in "$@"; do
    case "$name" in
        *.cmd) commands="$name"; name=$(basename "$name" .cmd) ;;
        *) commands="$source/examples/gallery/$name.cmd" ;;
    esac
    sh "$(dirname "$0")/render_gallery.sh" "$program" "$commands" default "$work/$name.png" || { status=1; continue; }
    sh "$(dirname "$0")/render_gallery.sh" "$program" "$commands" opengl "$work/$name.opengl.png" || { status=1; continue; }
    if lines=$("$PICTURE_MATCH" "$work/$name.png" "$work/$name.opengl.png"); then
        echo "$name: the two paths agree: $lines"
    else
        echo "$name: the default path and OpenGL differ: $lines"
        status=1
    fi
done
exit $status
