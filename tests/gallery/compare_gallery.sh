#!/bin/sh
# Renders every gallery command file and compares the picture with its
# reference in tests/pictures (NAME.png for the default path,
# NAME.opengl.png for OpenGL) in two ways. By structure: every lit pixel of
# either picture must have a lit pixel of the other within two pixels, but
# for a few anti-aliased line ends (the program PICTURE_MATCH names, built
# from tests/support/picture_match.cpp), so a missing, extra or moved line
# fails however little of the window it covers. By colour: a pixel counts
# as different when a channel differs by more than 8 percent, and more than
# 0.2 percent of different pixels fails (a line of the wrong pen). A failing
# picture is written beside its reference as NAME[.opengl].got.png, with the
# differing pixels in NAME[.opengl].diff.png.
# Usage: PICTURE_MATCH=program compare_gallery.sh PROGRAM SOURCE_DIR
#        default|opengl [NAME ...] (names: only those gallery files; all of
#        them without).
program="$1" source="$2" path="$3"
if [ ! -x "${PICTURE_MATCH:-}" ]; then
    echo "PICTURE_MATCH does not name the picture comparison program"
    exit 1
fi
shift 3
gallery="$source/examples/gallery" pictures="$source/tests/pictures"
suffix=""
[ "$path" = opengl ] && suffix=".opengl"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0
if [ $# -gt 0 ]; then
    files=""
    for name in "$@"; do files="$files $gallery/$name.cmd"; done
else
    files=$(ls "$gallery"/*.cmd)
fi
for commands in $files; do
    name=$(basename "$commands" .cmd)
    reference="$pictures/$name$suffix.png"
    got="$work/$name.png"
    sh "$(dirname "$0")/render_gallery.sh" "$program" "$commands" "$path" "$got" || { status=1; continue; }
    if [ ! -f "$reference" ]; then
        echo "$name$suffix: no reference picture"; status=1; continue
    fi
    size=$(identify -format '%w %h' "$reference")
    if [ "$size" != "$(identify -format '%w %h' "$got")" ]; then
        echo "$name$suffix: the picture is $(identify -format '%wx%h' "$got"), the reference $size"
        cp "$got" "$pictures/$name$suffix.got.png"; status=1; continue
    fi
    if ! lines=$("$PICTURE_MATCH" "$reference" "$got"); then
        echo "$name$suffix: $lines"
        cp "$got" "$pictures/$name$suffix.got.png"
        status=1
        continue
    fi
    differing=$(compare -metric AE -fuzz 8% "$reference" "$got" "$work/diff.png" 2>&1 >/dev/null)
    total=$(echo "$size" | awk '{print $1 * $2}')
    fraction=$(awk -v d="$differing" -v t="$total" 'BEGIN { printf "%.5f", d / t }')
    if awk -v f="$fraction" 'BEGIN { exit !(f > 0.002) }'; then
        echo "$name$suffix: $fraction of the pixels differ (more than 0.002)"
        cp "$got" "$pictures/$name$suffix.got.png"
        cp "$work/diff.png" "$pictures/$name$suffix.diff.png"
        status=1
    else
        echo "$name$suffix: $fraction of the pixels differ"
    fi
done
exit $status
