#!/bin/sh
# Two programs of one user talk DDE: the first starts its service and keeps
# waiting for typed lines, the second connects, reads a variable and the
# topic list, and asks again without a conversation. The first ends only
# when the second is done.
# Usage: two_programs.sh PROGRAM
program="$1"
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export XDG_RUNTIME_DIR="$home/run" VELKO_HOME="$home"
(printf "NUMERICS V1\nDDE initiate\nDDE on\nV1 = 2.5\nTELL 'ready'\n"
 i=0
 until [ -e "$home/done" ] || [ $i -ge 300 ]; do sleep 0.1; i=$((i + 1)); done) |
    timeout 60 "$program" -alpha > "$home/server.txt" &
server=$!
i=0
until grep -qx "ready" "$home/server.txt" 2>/dev/null || [ $i -ge 300 ]; do sleep 0.1; i=$((i + 1)); done
printf '%s\n' "STRINGS S1" "DDE initiate" "DDE connect, server='Velko', topic='Query'" "DDE request, item='V1'" \
    "DDE ret, data=S1" "TELL S1" "DDE execute, command='V1 = 7'" "DDE request, item='V1'" "DDE ret, data=S1" \
    "TELL S1" "DDE connect" "DDE connect, server='Velko', topic='System'" "DDE request, item='Topics'" \
    "DDE ret, data=S1" "TELL S1" "DDE connect" "DDE request, item='V1'" "TELL ENV(DDE_ERROR)" |
    timeout 60 "$program" -alpha > "$home/client.txt"
touch "$home/done"
wait $server
echo "--- client"; cat "$home/client.txt"
echo "--- server"; cat "$home/server.txt"
printf '2.500000\n7.000000\nQuery\nNo conversation is active\n' > "$home/expected.txt"
grep -v "^ *$" "$home/client.txt" | diff "$home/expected.txt" - || exit 1
# The service served the requests from the wait for its next typed line;
# both sockets went away with their programs.
grep -qx "Velko DDE service is now enabled." "$home/server.txt" || exit 1
[ -z "$(ls "$home/run/velko")" ] || { echo "sockets left: $(ls "$home/run/velko")"; exit 1; }
