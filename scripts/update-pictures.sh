#!/usr/bin/env bash
# Writes the gallery's reference pictures anew after a deliberate change of
# the drawing: every examples/gallery/*.cmd rendered on the default path
# (tests/pictures/NAME.png) and through OpenGL (NAME.opengl.png). Look at
# every picture before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
program="$PWD/build/bin/velko-occ"
[ -x "$program" ] || bash scripts/build.sh
mkdir -p tests/pictures
rm -f tests/pictures/*.got.png tests/pictures/*.diff.png
for commands in examples/gallery/*.cmd; do
    name=$(basename "$commands" .cmd)
    sh tests/gallery/render_gallery.sh "$program" "$PWD/$commands" default "tests/pictures/$name.png"
    echo "tests/pictures/$name.png"
    sh tests/gallery/render_gallery.sh "$program" "$PWD/$commands" opengl "tests/pictures/$name.opengl.png"
    echo "tests/pictures/$name.opengl.png"
done
