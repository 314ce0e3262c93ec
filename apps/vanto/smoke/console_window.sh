#!/bin/sh
# Smoke test of vanto's console window on a virtual X server of its own: a
# line typed into the window is echoed after "Plot>" and answered there
# (the transcript file mirrors the window, and the window's pixels show more
# text afterwards), and END ends the run with the closing hint while the
# window stays open. Exit status 77 (skipped) when a tool is missing.
program="$1"
for tool in Xvfb xdotool import /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d)
display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 77; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
vanto=""
finish() {
    [ -n "$vanto" ] && kill "$vanto" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
export DISPLAY="$display"
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "the X server did not start"; exit 1; }
    sleep 0.1
done
cd "$work"
VELKO_HOME="$work/home" "$program" -O transcript.txt >program.out 2>&1 &
vanto=$!
i=0
until grep -q "Plot>" transcript.txt 2>/dev/null && xdotool search --name "VANTO Rel" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "no console window"; cat program.out; exit 1; }
    sleep 0.1
done
sleep 0.5
import -window root before.png
xdotool type --delay 20 "VERSION"
xdotool key Return
i=0
until grep -q "VANTO version" transcript.txt; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "VERSION was not answered"; cat transcript.txt; exit 1; }
    sleep 0.1
done
sleep 0.5
import -window root after.png
grep -qx "Plot>VERSION" transcript.txt || { echo "the typed line is not echoed after the prompt"; cat transcript.txt; exit 1; }
grep -qx " VANTO version 7.2.3 HP-GL 2 C-version 1.1\* " transcript.txt || { echo "wrong VERSION answer"; cat transcript.txt; exit 1; }
# Text pixels inside the window (10,10 680x410): the answer adds two rows.
/usr/bin/python3 - before.png after.png <<'PY' || exit 1
import sys
from PIL import Image
def dark(path):
    img = Image.open(path).convert("L").crop((10, 10, 690, 420))
    return sum(1 for v in img.getdata() if v < 100)
before, after = dark(sys.argv[1]), dark(sys.argv[2])
print("text pixels before", before, "after", after)
if before < 500 or after < before + 300:
    sys.exit("the window does not show the typed line and its answer")
PY
xdotool type --delay 20 "END"
xdotool key Return
i=0
until grep -qx "Press Alt-F4 to close this window." transcript.txt; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "END did not end the run"; cat transcript.txt; exit 1; }
    sleep 0.1
done
sleep 0.3
kill -0 "$vanto" 2>/dev/null || { echo "the window closed at END"; exit 1; }
echo "console window answered VERSION and ended at END"
exit 0
