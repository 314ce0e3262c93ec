#!/bin/sh
# Runs one recorded session of the utility and compares what it wrote with
# the expected text, byte for byte, and its exit status with 0 (or the
# number in NAME.rc).
#   batch:   vanto -B -I NAME.cmds -O log.txt (no -I when NAME.cmds is
#            empty), without a display; the log is compared with NAME.log.
#   console: vanto-console < NAME.cmds; standard output is compared with
#            NAME.console.
mode="$1"; program="$2"; dir="$3"; name="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$dir/$name.cmds" "$work/cmds.txt"
cd "$work" || exit 1
export VELKO_HOME="$work/home"
if [ "$mode" = batch ]; then
    if [ -s cmds.txt ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" -B -I cmds.txt -O log.txt >stdout.txt 2>&1
    else
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" -B -O log.txt >stdout.txt 2>&1
    fi
    status=$?
    expected="$dir/$name.log"
    actual=log.txt
else
    "$program" <cmds.txt >out.txt 2>&1
    status=$?
    expected="$dir/$name.console"
    actual=out.txt
fi
want=0
[ -f "$dir/$name.rc" ] && want=$(cat "$dir/$name.rc")
if [ "$status" != "$want" ]; then
    echo "exit status $status, expected $want"
    cat stdout.txt 2>/dev/null
    exit 1
fi
if ! cmp -s "$expected" "$actual"; then
    echo "output differs from $expected:"
    diff "$expected" "$actual"
    exit 1
fi
exit 0
