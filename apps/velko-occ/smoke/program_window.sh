#!/bin/sh
# velko-occ itself: without a display it says so and runs the typed lines
# in the text-only mode; on a (virtual) display it opens its window, runs
# the start-up file of LOGIN from the window's timer and ends with status 0
# when that file says END, writing nothing to standard output.
program="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

out=$(echo "TELL 'typed'" | env -u DISPLAY -u WAYLAND_DISPLAY VELKO_HOME="$home" timeout 30 "$program") ||
    fail "the program failed without a display"
expected="(E) There is no display to open the main window on: velko-occ runs in the text-only mode (-alpha chooses it without this line).
typed"
[ "$out" = "$expected" ] || fail "without a display the program wrote: $out"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "skipped: xvfb-run is not installed (bash scripts/setup.sh installs it)"
    exit 77
fi
echo "END" > end.cmd
out=$(VELKO_HOME="$home" LOGIN=end.cmd timeout 30 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$program" </dev/null) || fail "the windowed program did not end with status 0"
[ -z "$out" ] || fail "the windowed program wrote to standard output: $out"
echo "passed"
