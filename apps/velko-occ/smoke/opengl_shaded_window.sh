#!/bin/sh
# The OpenGL display in the main window: a turned cube with fill colour 3,
# OPENGL on and SET glmode=shade, shows in the graphics area as three
# shades of that green (each filling a visible face), not as a wire
# picture; the step waits for the picture (at most 20 seconds), never for
# a fixed time.
# Exit status 77 (skipped) without Xvfb, xauth or ImageMagick's import.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth import
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir home
cat > shaded.cmd <<'CMD'
MOVE (0,0,0)
SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0),u400;
LAST 1
MODIFY col=3
ZROTATE 20
OPENGL on
SET glmode=shade
ISOMETRIC 1
FIT
: touch ready
CMD
cat > shades.py <<'PY'
# The shades of green (red and blue 0) that fill at least 2000 pixels of
# the screen.
import sys
from PIL import Image
counts = {}
for p in Image.open(sys.argv[1]).convert('RGB').getdata():
    if p[0] == 0 and p[2] == 0 and p[1] > 40:
        counts[p] = counts.get(p, 0) + 1
print(len([c for c, n in counts.items() if n >= 2000]))
PY
cat > drive.sh <<'SH'
program="$1"
HOME="$PWD/home" VELKO_HOME="$PWD/home" LOGIN=shaded.cmd "$program" </dev/null >program.out 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
fail() { echo "FAIL: $*" >result; exit 1; }
n=0
while [ ! -f ready ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
[ -f ready ] || fail "the commands did not run: $(cat program.out)"
deadline=$(( $(date +%s) + 20 ))
while [ "$(date +%s)" -le $deadline ]; do
    import -window root shot.png 2>/dev/null
    shades=$(/usr/bin/python3 shades.py shot.png)
    [ "$shades" -ge 3 ] && { echo passed >result; exit 0; }
    sleep 0.2
done
fail "the graphics area shows $shades shades of green, not the three faces of the shaded cube: $(cat program.out)"
SH
timeout 90 sh "$here/on_private_display.sh" sh drive.sh "$program" >/dev/null 2>&1
[ -f result ] || { echo "FAIL: the window test did not finish"; cat program.out 2>/dev/null; exit 1; }
cat result
[ "$(cat result)" = passed ]
