#!/bin/sh
# Runs one recorded session of the utility and compares what it wrote with
# the expected text, byte for byte, and its exit status with 0 (or the
# number in NAME.rc).
#   batch:   vanto -B -I NAME.cmds -O log.txt (no -I when NAME.cmds is
#            empty), without a display; the log is compared with NAME.log.
#   console: vanto-console < NAME.cmds; standard output is compared with
#            NAME.console.
# Every run reads the settings file site.ini (NAME.ini where there is one)
# as velko.ini, which names the plotters of site.dcf; NAME.dcf is copied
# as plot.dcf, and NAME.args holds further words of the command line.
mode="$1"; program="$2"; dir="$3"; name="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$dir/$name.cmds" "$work/cmds.txt"
ini="$dir/site.ini"; [ -f "$dir/$name.ini" ] && ini="$dir/$name.ini"
cp "$ini" "$work/velko.ini"
cp "$dir/site.dcf" "$work/site.dcf"
[ -f "$dir/$name.dcf" ] && cp "$dir/$name.dcf" "$work/plot.dcf"
args=""
[ -f "$dir/$name.args" ] && args=$(cat "$dir/$name.args")
cd "$work" || exit 1
export VELKO_HOME="$work/home"
# The recorded sessions have no help folder of their own: the shipped help
# stays out of them.
export vantohelp="$work/no-help/"
if [ "$mode" = batch ]; then
    if [ -s cmds.txt ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" -B -I cmds.txt -O log.txt -ini=velko.ini $args >stdout.txt 2>&1
    else
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" -B -O log.txt -ini=velko.ini $args >stdout.txt 2>&1
    fi
    status=$?
    expected="$dir/$name.log"
    actual=log.txt
else
    "$program" -ini=velko.ini $args <cmds.txt >out.txt 2>&1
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
