#!/bin/sh
# The main window of a fresh machine as a user meets it: it opens sized for
# the screen; after the first session of the README, View > Isometric and
# View > Fit (from the keyboard: Alt+V, I; Ctrl+F) show the model centred
# within 5% of the graphics area each way and spanning at least 80% of its
# width or height; a drag with Ctrl and the left button pans the picture
# along the drag, one with Shift zooms it out when dragged down, the wheel
# zooms in without a click into the area first, a drag with Ctrl and Shift
# orbits the view. Every step waits for the picture it expects
# (at most 20 seconds), never for a fixed time.
# Exit status 77 (skipped) without Xvfb, xdotool or ImageMagick's import.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth xdotool import
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir home
cat > first.cmd <<'CMD'
NUMERICS R
R = 2.5
TELL 'Area', PI * R ** 2
LINES;A (0,0,0),(10,0,0),(10,10,0);;
MOVE (0,0,0)
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u5;
COUNT
: touch ready
CMD
cat > drive.sh <<'SH'
program="$1"; here="$2"
HOME="$PWD/home" VELKO_HOME="$PWD/home" LOGIN=first.cmd "$program" </dev/null >program.out 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
fail() { echo "FAIL: $*" >result; exit 1; }
n=0
while [ ! -f ready ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
[ -f ready ] || fail "the first session did not run: $(cat program.out)"
frame=$(xdotool search --onlyvisible --name '^velko' | head -1)
[ -n "$frame" ] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$frame")"
screen=$(xdpyinfo 2>/dev/null | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
echo "frame $WIDTH $HEIGHT screen $screen" >geometry
# The picture's box now, as "x0 y0 x1 y1" of the graphics area, and the
# area's size.
picture() {
    import -window root shot.png 2>/dev/null
    /usr/bin/python3 "$here/graphics_area.py" shot.png "$WIDTH" >measure.txt
    area=$(sed -n 's/^area //p' measure.txt)
    box=$(sed -n 's/^box //p' measure.txt)
}
# Waits until the shell test given holds for the picture.
wait_picture() {
    n=0
    while [ $n -lt 100 ]; do
        picture
        if [ "$box" != none ] && eval "$1"; then return 0; fi
        sleep 0.2
        n=$((n + 1))
    done
    return 1
}
# $1 $2 $3 $4 the box, $5 $6 the area's width and height.
centred_and_spanning() {
    /usr/bin/python3 -c "
import sys
x0, y0, x1, y1, w, h = map(int, sys.argv[1:])
ok = abs((x0 + x1) / 2 - w / 2) <= 0.05 * w and abs((y0 + y1) / 2 - h / 2) <= 0.05 * h
ok = ok and max((x1 - x0) / w, (y1 - y0) / h) >= 0.8
sys.exit(0 if ok else 1)" $box $(echo $area | cut -d' ' -f3-4)
}
picture
plan="$box"
xdotool key --window "$frame" alt+v
sleep 0.1
xdotool key i
wait_picture '[ "$box" != "$plan" ]' || fail "View > Isometric did not turn the picture ($box)"
iso="$box"
xdotool key ctrl+f
wait_picture 'centred_and_spanning' || fail "after View > Fit the model is at $box in the area $area"
fitted="$box"
echo "fitted $fitted in $area" >>geometry
set -- $fitted
cx=$(( ($1 + $3) / 2 )); cy=$(( ($2 + $4) / 2 ))
top=$(echo $area | cut -d' ' -f2)
# A drag in the middle of the area, 80 pixels right and 40 down.
drag() {
    keys="$1"; dx="$2"; dy="$3"
    x=$cx; y=$((top + cy))
    xdotool mousemove $x $y
    for k in $keys; do xdotool keydown $k; done
    xdotool mousedown 1
    i=1
    while [ $i -le 8 ]; do
        xdotool mousemove $((x + dx * i / 8)) $((y + dy * i / 8))
        sleep 0.05
        i=$((i + 1))
    done
    xdotool mouseup 1
    for k in $keys; do xdotool keyup $k; done
}
drag ctrl 80 40
wait_picture 'set -- $box; [ $(( ($1 + $3) / 2 - cx )) -ge 60 ] && [ $(( ($2 + $4) / 2 - cy )) -ge 20 ]' ||
    fail "a Ctrl-drag of 80 right and 40 down moved the picture from $fitted to $box"
panned="$box"
set -- $panned
pw=$(( $3 - $1 ))
drag shift 0 60
wait_picture 'set -- $box; [ $(( $3 - $1 )) -lt $(( pw * 9 / 10 )) ]' ||
    fail "a Shift-drag down did not zoom out: $panned, then $box"
zoomed="$box"
set -- $zoomed
zw=$(( $3 - $1 ))
# The wheel turned away from the user zooms in about the pointer, with no
# click into the area first: three quick steps widen the picture (and
# leave it in the window, not a blank area).
xdotool mousemove $cx $((top + cy))
for step in 1 2 3; do xdotool click 4; done
wait_picture 'set -- $box; [ $(( $3 - $1 )) -gt $(( zw * 102 / 100 )) ]' ||
    fail "the wheel did not zoom in: $zoomed, then $box"
zoomed="$box"
drag "ctrl shift" 60 0
wait_picture '[ "$box" != "$zoomed" ]' || fail "a Ctrl+Shift drag did not orbit the view: $box"
echo passed >result
SH
# A screen of another size than the usual test screen's, so that a frame
# of a fixed size shows.
VELKO_TEST_SCREEN=1600x1200 timeout 120 sh "$here/on_private_display.sh" sh drive.sh "$program" "$here" >/dev/null 2>&1
[ -f result ] || { echo "FAIL: the window test did not finish"; cat program.out 2>/dev/null; exit 1; }
cat geometry 2>/dev/null
# The frame is sized for the screen: at least three quarters of it each
# way, and not beyond it.
if [ "$(cat result)" = passed ]; then
    set -- $(head -1 geometry)
    if [ "$2" -lt $(( $5 * 3 / 4 )) ] || [ "$3" -lt $(( $6 * 3 / 4 )) ] || [ "$2" -gt "$5" ] || [ "$3" -gt "$6" ]; then
        echo "FAIL: the main window is $2 x $3 on a $5 x $6 screen"
        exit 1
    fi
fi
cat result
[ "$(cat result)" = passed ]
