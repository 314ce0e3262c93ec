#!/bin/sh
# The break key in the windowed program: a script looping in pure Python
# code ends with KeyboardInterrupt when Esc is pressed in the window; the
# program goes on, takes a typed line, and its variables and model are
# those from before the script. Exit status 77 (skipped) without Xvfb or
# xdotool.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth xdotool
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
cat > start.cmd <<'CMD'
NUMERICS V1
V1 = 42
LINES;(0,0,0),(10,0,0),(10,5,0);;
: touch ready
CMD
cat > spin.py <<'PY'
Velko.parse("SAVE before")
try:
    open("armed", "w").close()
    while True:
        pass
except KeyboardInterrupt:
    open("interrupted", "w").close()
    raise
PY
cat > after.py <<'PY'
Velko.parse("SAVE after")
open("result", "w").write("%d\n" % Velko.getnumeric("V1"))
Velko.end()
PY
cat > drive.sh <<'SH'
VELKO_HOME="$PWD" LOGIN=start.cmd "$1" </dev/null >/dev/null 2>&1 &
pid=$!
# Waits (at most 30 s) until the file is there; 1 when it never came.
wait_for() {
    n=0
    while [ ! -f "$1" ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
    [ -f "$1" ]
}
# The pointer over the main window gives it the keyboard; the script is
# typed once the start-up has ended.
wait_for ready && xdotool mousemove 300 200 && xdotool type --delay 20 "PYTHON spin" && xdotool key Return
if wait_for armed; then
    # Esc goes again each second (at most 30 times) until the script has
    # seen it, in case one came before the window had the keyboard.
    n=0
    while [ ! -f interrupted ] && [ $n -lt 30 ]; do
        xdotool key Escape
        m=0
        while [ ! -f interrupted ] && [ $m -lt 10 ]; do sleep 0.1; m=$((m + 1)); done
        n=$((n + 1))
    done
    if [ -f interrupted ]; then
        xdotool type --delay 20 "PYTHON after"
        xdotool key Return
        wait_for result
    fi
fi
n=0
while kill -0 $pid 2>/dev/null && [ $n -lt 50 ]; do sleep 0.1; n=$((n + 1)); done
kill $pid 2>/dev/null
wait $pid
echo $? > status
SH
timeout 120 sh "$here/on_private_display.sh" sh drive.sh "$program" >/dev/null 2>&1
[ -f ready ] || { echo "FAIL: the start-up command file did not run"; exit 1; }
[ -f armed ] || { echo "FAIL: the typed line did not start the looping script"; exit 1; }
[ -f interrupted ] || { echo "FAIL: Esc did not raise KeyboardInterrupt in the looping script"; exit 1; }
[ -f result ] || { echo "FAIL: the program took no typed line after the script ended"; exit 1; }
[ "$(cat result)" = "42" ] || { echo "FAIL: V1 is $(cat result) after the script, not 42"; exit 1; }
[ -s before.mod ] && cmp -s before.mod after.mod || { echo "FAIL: the model saved after the script differs"; exit 1; }
[ "$(cat status)" = "0" ] || { echo "FAIL: the program ended with status $(cat status) after Velko.end()"; exit 1; }
echo "passed"
