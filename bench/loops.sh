#!/usr/bin/env bash
# The command language against tclsh 8.6 and Python 3 on the same loops: a
# numeric sum, a string loop (FMT, UPP, LEN), SQRT and point arithmetic.
# Each reference runs the loop as its users write one: Tcl inside a proc
# (compiled, its variables local) and /usr/bin/python3 inside a function.
# Each side's time is the best of five runs of 2,000,000 turns (TURNS),
# the three sides taking turns, less the best of its empty run (start-up,
# taken the same way), so the figures are the loops' own: at 200,000 turns
# a side's loop took 11 to 100 ms, near the clock's and the start-up's own
# spread, and the ratios moved by a third from run to run. With valgrind
# at hand the instructions each side executes are counted too, in the same
# run, on the same loops of 200,000 turns (INSTRUCTION_TURNS; billions,
# one run each, less the empty run's): a count grows with the turns as the
# time does, and is the same on a busy machine as on a quiet one, but
# valgrind runs fifty times slower.
# LOOPS_MEASURE=time leaves the instructions out.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
TURNS=${TURNS:-2000000}
INSTRUCTION_TURNS=${INSTRUCTION_TURNS:-200000}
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
python_body() {
    case $1 in
        sum) echo '        v2 = v2 + v1 * 2 - 1' ;;
        string) printf '%s\n' "        s1 = ('%.2f' % v1).upper() + 'x'" '        v3 = v3 + len(s1)' ;;
        sqrt) echo '        v3 = v3 + math.sqrt(v1)' ;;
        point) printf '%s\n' '        p2 = (v1, 2 * v1, 1.0)' '        x, y, z = p1' '        p1 = (x + 0.5, y + 1, z - 0.25)' ;;
    esac
}
PYTHON=${PYTHON:-/usr/bin/python3}
[ -x "$PYTHON" ] || { echo "$PYTHON is missing" >&2; exit 1; }

LOOPS_MEASURE=${LOOPS_MEASURE:-both}
command -v valgrind >/dev/null || LOOPS_MEASURE=time
# The instructions (billions) of one run of the command given.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null </dev/null |
        awk '/Collected :/ { printf "%.4f", $NF / 1e9 }'
}
less() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a - b }'; }

printf 'TELL %s\n' "'empty'" > empty.cmd
echo 'puts empty' > empty.tcl
echo 'pass' > empty.py
# The best of five runs of each side's files of that name (.cmd, .tcl and
# .py), the sides taking turns, so that a change of the machine's load in
# the meantime reaches every side alike: "ours tcl python" seconds.
best_of_sides() {
    local ours="" tcl="" python="" t
    for _ in 1 2 3 4 5; do
        t=$(seconds_of "$VELKO" -alpha -cmd="$BENCH_DIR/$1.cmd" </dev/null)
        ours=$(awk -v a="$ours" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
        t=$(seconds_of tclsh8.6 "$1.tcl" </dev/null)
        tcl=$(awk -v a="$tcl" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
        t=$(seconds_of "$PYTHON" "$1.py" </dev/null)
        python=$(awk -v a="$python" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
    done
    echo "$ours $tcl $python"
}
read -r velko_empty tcl_empty python_empty < <(best_of_sides empty)
if [ "$LOOPS_MEASURE" != time ]; then
    velko_empty_i=$(instructions "$VELKO" -alpha -cmd="$BENCH_DIR/empty.cmd")
    tcl_empty_i=$(instructions tclsh8.6 empty.tcl)
    python_empty_i=$(instructions "$PYTHON" empty.py)
fi

counted=""
[ "$LOOPS_MEASURE" != time ] && counted=" and billions of instructions (loops of $INSTRUCTION_TURNS turns)"
echo "Loops of $TURNS turns: velko-occ beside tclsh 8.6 (in a proc) and $PYTHON (in a function); $BENCH_CLOCK seconds$counted"
# The three sides' files of one loop: name, turns, declarations, body,
# result, and the name the files take.
write_loop() {
    local name=$1 turns=$2 decl=$3 body=$4 result=$5 file=$6
    {
        printf '%b\n' "${decl//; /\\n}"
        printf 'FOR V1 = 1, %s\n' "$turns"
        printf '%b\n' "$body"
        printf 'NEXT V1\nTELL %s\n' "$result"
    } > "$file.cmd"
    {
        printf 'proc run {} {\n    set v2 0\n    set v3 0\n    set p1 {0.0 0.0 0.0}\n'
        printf '    for {set v1 1} {$v1 <= %s} {incr v1} {\n%s\n    }\n' "$turns" "$(tcl_body "$name")"
        printf '    return [expr {$v2 + $v3}]\n}\nputs [run]\n'
    } > "$file.tcl"
    {
        printf 'import math\n\ndef run():\n    v2 = 0\n    v3 = 0\n    p1 = (0.0, 0.0, 0.0)\n'
        printf '    for v1 in range(1, %s + 1):\n%s\n' "$turns" "$(python_body "$name")"
        printf '    return v2 + v3\n\nprint(run())\n'
    } > "$file.py"
}
while IFS='|' read -r name decl body result; do
    write_loop "$name" "$TURNS" "$decl" "$body" "$result" "$name"
    write_loop "$name" "$INSTRUCTION_TURNS" "$decl" "$body" "$result" "$name-counted"
    # Every side must get the same result, or the figures mean nothing.
    got=$("$VELKO" -alpha -cmd="$BENCH_DIR/$name.cmd" </dev/null | tail -1)
    want=$(tclsh8.6 "$name.tcl")
    python_got=$("$PYTHON" "$name.py")
    same() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; m = (b < 0 ? -b : b); exit !(d < 1e-6 * m + 1e-3 && -d < 1e-6 * m + 1e-3) }'; }
    if [ "$name" != point ] && { ! same "${got%% *}" "$want" || ! same "$python_got" "$want"; }; then
        echo "$name loop: velko-occ printed '$got', tclsh '$want', python '$python_got'" >&2
        exit 1
    fi
    read -r ours tcl python < <(best_of_sides "$name")
    ours=$(less "$ours" "$velko_empty")
    tcl=$(less "$tcl" "$tcl_empty")
    python=$(less "$python" "$python_empty")
    # The aim is tclsh's own cost on every loop, and within twice Python's.
    figure "$name loop s beside tclsh" "$ours" "$tcl" s 1
    figure "$name loop s beside python3" "$ours" "$python" s 2
    if [ "$LOOPS_MEASURE" != time ]; then
        ours_i=$(less "$(instructions "$VELKO" -alpha -cmd="$BENCH_DIR/$name-counted.cmd")" "$velko_empty_i")
        tcl_i=$(less "$(instructions tclsh8.6 "$name-counted.tcl")" "$tcl_empty_i")
        python_i=$(less "$(instructions "$PYTHON" "$name-counted.py")" "$python_empty_i")
        figure "$name loop Gi beside tclsh" "$ours_i" "$tcl_i" Gi 1
        figure "$name loop Gi beside python3" "$ours_i" "$python_i" Gi 2
    fi
done < loops.txt
