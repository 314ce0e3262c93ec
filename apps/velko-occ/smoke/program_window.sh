#!/bin/sh
# velko-occ itself: without a display, or without its window layer, it says
# so and runs the typed lines in the text-only mode; on a (virtual) display it opens its window, runs
# the start-up file of LOGIN from the window's timer and ends with status 0
# when that file says END, writing nothing to standard output.
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

out=$(echo "TELL 'typed'" | env -u DISPLAY -u WAYLAND_DISPLAY VELKO_HOME="$home" timeout 30 "$program") ||
    fail "the program failed without a display"
expected="(E) There is no display to open the main window on: velko-occ runs in the text-only mode (-alpha chooses it without this line).
typed"
[ "$out" = "$expected" ] || fail "without a display the program wrote: $out"

# A display the toolkit cannot open: the window layer is loaded (every
# symbol it needs bound at once) and the program falls back all the same.
out=$(echo "TELL 'typed'" | env -u WAYLAND_DISPLAY DISPLAY=:4711 VELKO_HOME="$home" timeout 30 "$program" 2>/dev/null) ||
    fail "the program failed on a display it cannot open"
[ "$out" = "$expected" ] || fail "on a display it cannot open the program wrote: $out"

# The window layer missing or damaged beside a copy of the program: an
# "(E) " line says so and the typed lines run in the text-only mode.
mkdir -p copy
cp "$program" copy/velko-occ
out=$(echo "TELL 'typed'" | env -u WAYLAND_DISPLAY DISPLAY=:4711 VELKO_HOME="$home" timeout 30 copy/velko-occ) ||
    fail "the program failed without its window layer"
expected="(E) The window layer libvelko_window.so is neither beside the program ($home/copy) nor in its lib/velko folder: velko-occ runs in the text-only mode.
typed"
[ "$out" = "$expected" ] || fail "without its window layer the program wrote: $out"
# In an installed layout the module sits in <prefix>/lib/velko/.
mkdir -p installed/bin installed/lib/velko
cp "$program" installed/bin/velko-occ
cp "$(dirname "$program")/libvelko_window.so" installed/lib/velko/
out=$(echo "TELL 'typed'" | env -u WAYLAND_DISPLAY DISPLAY=:4711 VELKO_HOME="$home" timeout 30 installed/bin/velko-occ 2>/dev/null) ||
    fail "the installed program failed"
[ "$out" = "(E) There is no display to open the main window on: velko-occ runs in the text-only mode (-alpha chooses it without this line).
typed" ] || fail "the installed program did not load its window layer from lib/velko: $out"
echo "not a shared object" > copy/libvelko_window.so
out=$(echo "TELL 'typed'" | env -u WAYLAND_DISPLAY DISPLAY=:4711 VELKO_HOME="$home" timeout 30 copy/velko-occ) ||
    fail "the program failed with a damaged window layer"
case "$out" in
"(E) The window layer $home/copy/libvelko_window.so could not be loaded ("*"): velko-occ runs in the text-only mode.
typed") ;;
*) fail "with a damaged window layer the program wrote: $out" ;;
esac

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: Xvfb is not installed (bash scripts/setup.sh installs it)"
    exit 77
fi
echo "END" > end.cmd
out=$(VELKO_HOME="$home" LOGIN=end.cmd timeout 30 sh "$here/on_private_display.sh" \
    "$program" </dev/null) || fail "the windowed program did not end with status 0"
[ -z "$out" ] || fail "the windowed program wrote to standard output: $out"
echo "passed"
