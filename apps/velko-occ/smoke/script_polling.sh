#!/bin/sh
# A script's polling wait in the windowed program: while System.polling
# waits, a macro thread keeps ticking, and a click into the graphics window
# ends the wait with its point. Exit status 77 (skipped) without Xvfb
# or xdotool.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth xdotool
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
cat > poll.py <<'PY'
import time
Velko.parse("NUMERIC N")
Velko.parse("MTHREAD thread=3, create, cmd='N = N + 1', period=100")
open("armed1", "w").close()
t = time.time()
System.polling(msg="pick a point", timeout=20000)
first = (System.getVB(), Velko.getpoint("Py___P1___") is not None, Velko.getnumeric("N") > 3, time.time() - t < 15)
Velko.parse("MTHREAD thread=3, kill")
open("result", "w").write("%s\n" % (first,))
Velko.end()
PY
echo "PYTHON poll" > start.cmd
cat > drive.sh <<'SH'
VELKO_HOME="$PWD" LOGIN=start.cmd "$1" </dev/null &
pid=$!
answer() {
    n=0
    while [ ! -f "$1" ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done
    sleep 1
    shift
    "$@"
}
answer armed1 xdotool mousemove 400 300 click 1
wait $pid
SH
timeout 60 sh "$here/on_private_display.sh" sh drive.sh "$program" >/dev/null 2>&1
[ -f result ] || { echo "FAIL: the script did not end its waits"; exit 1; }
expected="(1, True, True, True)"
[ "$(cat result)" = "$expected" ] || { echo "FAIL: the waits ended with $(cat result), not $expected"; exit 1; }
echo "passed"
