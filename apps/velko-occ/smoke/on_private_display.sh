#!/bin/sh
# Runs a command on a virtual X server of its own (1280x1024, 24 bits, or
# the size VELKO_TEST_SCREEN gives, as 1600x1200),
# with its own authority file, and gives back the command's exit status.
# The server picks a free display number itself (-displayfd), so tests
# started at the same moment never race for one number and never reach
# another test's server; the authority entry is a wildcard, valid for
# whatever number the server took, and the cookie is fresh each run.
# Exit status 77 (skipped) with a message when Xvfb or xauth is missing.
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb xauth
dir=$(mktemp -d "${TMPDIR:-/tmp}/velko-display.XXXXXX") || exit 1
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# Family ffff (any address), no display number: the cookie fits the server
# whatever number it takes.
printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' "$cookie" |
    xauth -q -f "$dir/auth" nmerge - 2>/dev/null || { echo "cannot write the X authority file"; exit 1; }
mkfifo "$dir/number" || exit 1
Xvfb -displayfd 3 -auth "$dir/auth" -screen 0 "${VELKO_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$dir/number" 2>"$dir/server.log" &
server=$!
# The server writes its number once it accepts connections; an empty read
# means it ended first.
read -r number <"$dir/number"
if [ -z "$number" ]; then
    echo "the virtual X server did not start:"
    cat "$dir/server.log"
    exit 1
fi
DISPLAY=":$number" XAUTHORITY="$dir/auth" "$@"
