#!/usr/bin/env bash
# The command language against tclsh 8.6 on the same loops of 200,000
# turns: a numeric sum, a string loop (FMT, UPP, LEN), SQRT and point
# arithmetic. Each side's time is the best of three runs less the best of
# its empty run (start-up), so the figures are the loops' own.
# LOOPS_MEASURE=instructions counts the instructions each side executes
# under valgrind instead (billions, one run each): slower, but the same on
# a busy machine as on a quiet one.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
TURNS=${TURNS:-200000}
command -v tclsh8.6 >/dev/null || { echo "tclsh8.6 is missing: bash scripts/setup.sh" >&2; exit 1; }

cd "$BENCH_DIR"
# name|declarations|loop body|the result shown after the loop
cat > loops.txt <<LOOPS
sum|NUMERICS V1, V2|  V2 = V2 + V1 * 2 - 1|V2
string|NUMERICS V1, V3; STRINGS S1|  S1 = UPP(FMT(V1, 2)) // 'x'\n  V3 = V3 + LEN(S1)|V3
sqrt|NUMERICS V1, V3|  V3 = V3 + SQRT(V1)|V3
point|NUMERICS V1; POINTS P1, P2; P1 = (0, 0, 0)|  P2 = (V1, 2 * V1, 1)\n  P1 = P1 & E 0.5 & N 1 & D 0.25|P1
LOOPS
tcl_body() {
    case $1 in
        sum) echo 'set v2 [expr {$v2 + $v1 * 2 - 1}]' ;;
        string) printf '%s\n' 'set s1 [string toupper [format %.2f $v1]]x' 'set v3 [expr {$v3 + [string length $s1]}]' ;;
        sqrt) echo 'set v3 [expr {$v3 + sqrt($v1)}]' ;;
        point) printf '%s\n' 'set p2 [list $v1 [expr {2 * $v1}] 1.0]' 'lassign $p1 x y z' \
            'set p1 [list [expr {$x + 0.5}] [expr {$y + 1}] [expr {$z - 0.25}]]' ;;
    esac
}

LOOPS_MEASURE=${LOOPS_MEASURE:-time}
# One side's figure for the command given: the best time of three runs, or
# its instruction count.
measure() {
    if [ "$LOOPS_MEASURE" = instructions ]; then
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            awk '/Collected :/ { printf "%.4f", $NF / 1e9 }'
    else
        best_of 3 "$@"
    fi
}
unit=s
[ "$LOOPS_MEASURE" = instructions ] && unit=Gi
if [ "$LOOPS_MEASURE" = instructions ] && ! command -v valgrind >/dev/null; then
    echo "valgrind is missing: bash scripts/setup.sh" >&2
    exit 1
fi

printf 'TELL %s\n' "'empty'" > empty.cmd
echo 'puts empty' > empty.tcl
velko_empty=$(measure "$VELKO" -alpha -cmd="$BENCH_DIR/empty.cmd" </dev/null)
tcl_empty=$(measure tclsh8.6 empty.tcl)

if [ "$LOOPS_MEASURE" = instructions ]; then
    echo "Loops of $TURNS turns: velko-occ instructions beside tclsh 8.6 instructions (billions)"
else
    echo "Loops of $TURNS turns: velko-occ seconds beside tclsh 8.6 seconds ($BENCH_CLOCK time)"
fi
while IFS='|' read -r name decl body result; do
    {
        printf '%b\n' "${decl//; /\\n}"
        printf 'FOR V1 = 1, %s\n' "$TURNS"
        printf '%b\n' "$body"
        printf 'NEXT V1\nTELL %s\n' "$result"
    } > "$name.cmd"
    {
        printf 'set v2 0\nset v3 0\nset p1 {0.0 0.0 0.0}\n'
        printf 'for {set v1 1} {$v1 <= %s} {incr v1} {\n%s\n}\n' "$TURNS" "$(tcl_body "$name")"
        printf 'puts [expr {$v2 + $v3}]\n'
    } > "$name.tcl"
    # Both sides must get the same result, or the figures mean nothing.
    got=$("$VELKO" -alpha -cmd="$BENCH_DIR/$name.cmd" </dev/null | tail -1)
    want=$(tclsh8.6 "$name.tcl")
    if [ "$name" != point ] && ! awk -v a="${got%% *}" -v b="$want" 'BEGIN { d = a - b; exit !(d < 1e-6 * (b < 0 ? -b : b) + 1e-3 && -d < 1e-6 * (b < 0 ? -b : b) + 1e-3) }'; then
        echo "$name loop: velko-occ printed '$got', tclsh '$want'" >&2
        exit 1
    fi
    ours=$(measure "$VELKO" -alpha -cmd="$BENCH_DIR/$name.cmd" </dev/null)
    ref=$(measure tclsh8.6 "$name.tcl")
    ours=$(awk -v a="$ours" -v b="$velko_empty" 'BEGIN { printf "%.4f", a - b }')
    ref=$(awk -v a="$ref" -v b="$tcl_empty" 'BEGIN { printf "%.4f", a - b }')
    # The aim is tclsh's own cost on every loop.
    figure "$name loop" "$ours" "$ref" "$unit" 1
done < loops.txt
