#!/bin/sh
# The macro trace in the kernel's trace file "trace.txt": each statement of
# a command file as "<4 resource figures> #<file...line>   statement".
# Unbuffered (TRACE_MACROS_BUFFERED=N) every line is in the file at once;
# buffered, lines wait in a ring of 500 that is written when full and at the
# end of the program, each line once. With ECHO on, the trace line is what is shown.
# The trace file is read while the program still waits for its next typed
# line, so the input comes in two parts.
# Usage: macro_trace_file.sh PROGRAM
program="$1"
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
cd "$home" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

cat > traced.mac <<'MAC'
NUMERICS N, J
N = 2
FOR J = 1, 300
  N = N + 1
NEXT J
TELL 'traced', N
MAC
figures='[0-9][0-9]* [0-9][0-9]* [0-9][0-9]* [0-9][0-9]* #'

# Runs traced.mac with the given settings; mid.txt is the trace file while
# the program waits, trace.txt the one it leaves. The copy is taken once the
# command file has printed its result (or after 20 seconds), so a slow start
# under load does not catch the file half written.
run() {
    rm -f trace.txt mid.txt out.txt
    printf '[config]\nTRACE_MACROS=YES\n%s\n' "$1" > velko.ini
    (printf 'DO traced.mac\n'
     i=0
     until grep -qx "traced 302" out.txt 2>/dev/null || [ $i -ge 200 ]; do sleep 0.1; i=$((i + 1)); done
     cp trace.txt mid.txt 2>/dev/null || : > mid.txt; printf "TELL 'end'\n") |
        VELKO_HOME="$home" timeout 30 "$program" -alpha > out.txt || fail "the program failed"
    grep -qx "traced 302" out.txt || fail "the command file did not run"
}

# The lines of the file: 2 + 1 + 300 x 2 + 1 statements, in order.
check_lines() {
    lines=$(grep -c "#<traced.mac\.\.\." "$1")
    [ "$lines" -eq 604 ] || fail "$1 holds $lines lines of traced.mac, not 604"
    grep "#<traced.mac" "$1" | head -3 > first.txt
    printf '%s\n' "$figures<traced.mac...1>   NUMERICS N, J" "$figures<traced.mac...2>   N = 2" \
        "$figures<traced.mac...3>   FOR J = 1, 300" > want.txt
    paste -d '\n' want.txt first.txt | while read -r pattern && read -r line; do
        printf '%s\n' "$line" | grep -qx "$pattern" || fail "'$line' is not '$pattern'"
    done || exit 1
    grep "#<traced.mac" "$1" | tail -1 | grep -qx "$figures<traced.mac...6>   TELL 'traced', N" ||
        fail "the last line of $1 is not the TELL"
}

run 'TRACE_MACROS_BUFFERED=N'
check_lines mid.txt
check_lines trace.txt
[ "$(wc -l < trace.txt)" -eq "$(wc -l < mid.txt)" ] || fail "lines were written twice"

# Buffered, the full ring has gone to the file (the file's own buffer may
# still hold its tail) and the rest waits for the end.
run 'TRACE_MACROS_BUFFERED=Y'
ring=$(wc -l < mid.txt)
[ "$ring" -gt 0 ] && [ "$ring" -le 500 ] || fail "$ring lines were written while waiting, not the ring of 500"
check_lines trace.txt
cmp -s -n "$(wc -c < mid.txt)" mid.txt trace.txt || fail "the end wrote other lines than the ring"

# With ECHO on the trace line is shown instead of the plain echo line.
sed -i '1i ECHO ON' traced.mac
run 'TRACE_MACROS_BUFFERED=N'
grep -qx "$figures<traced.mac...7>   TELL 'traced', N" out.txt || fail "the echo is not the trace line"
grep -q "^<traced.mac" out.txt && fail "a plain echo line was shown"
echo "macro trace file checked"
