#!/bin/sh
# BRUSH in the windowed program: a stroke of the left button paints the
# cloth in pen 3, a stroke of the right button in pen 0, the middle
# button ends the painting. The cloth saved afterwards holds both
# strokes, and where the left stroke began and ended it is pen 3's.
# Exit status 77 (skipped) without Xvfb or xdotool.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth xdotool
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
/usr/bin/python3 -c "
from PIL import Image
Image.new('RGB', (400, 300), (255, 0, 0)).save('red.tif')" || exit 77
cat > start.cmd <<'CMD'
OVERLAY clo=1, file=red.tif, p=(0,0,0)
: touch armed
BRUSH clo=1, m=3, s=3
RASTER clo=1, file=painted.tif
: touch done
CMD
cat > drive.sh <<'SH'
VELKO_HOME="$PWD" LOGIN=start.cmd "$1" </dev/null >/dev/null 2>&1 &
pid=$!
wait_for() {
    n=0
    while [ ! -f "$1" ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
}
wait_for armed
sleep 1
xdotool mousemove 100 500 mousedown 1 mousemove 250 500 mousemove 400 650 mouseup 1
xdotool mousemove 120 650 mousedown 3 mousemove 200 650 mouseup 3
sleep 0.5
xdotool click 2
wait_for done
kill $pid 2>/dev/null
SH
timeout 60 sh "$here/on_private_display.sh" sh drive.sh "$program" >/dev/null 2>&1
[ -f painted.tif ] || { echo "FAIL: BRUSH did not end or the cloth was not saved"; exit 1; }
/usr/bin/python3 - <<'PY' || exit 1
from PIL import Image
im = Image.open('painted.tif').convert('RGB')
colours = set(im.getdata())
want = {(255, 0, 0), (0, 255, 0), (0, 0, 0)}
if colours != want:
    raise SystemExit('FAIL: the painted cloth has the colours %s, not %s' % (sorted(colours), sorted(want)))
green = sum(1 for c in im.getdata() if c == (0, 255, 0))
black = sum(1 for c in im.getdata() if c == (0, 0, 0))
# A stroke of about 370 pixels 3 wide and one of 80 pixels 3 wide.
if not (800 < green < 2000 and 150 < black < 400):
    raise SystemExit('FAIL: %d pixels in pen 3 and %d in pen 0' % (green, black))
PY
echo "passed"
