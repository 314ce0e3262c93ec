#!/usr/bin/env bash
# Items made by statements: ITEMS (5,000) LINES statements of two points
# read from a command file, beside tclsh 8.6 building the same records of
# six numbers in a proc (as Tcl's users write their loops, so that Tcl
# compiles them) from the same numbers in a text file; and the same lines
# made by Entity.line in a Python function of a script run with PYTHON,
# reading that file, beside the command file. Every side's figure is its
# best of three runs less the best of three of its own empty run (start-up
# and end), so the figures are the statements' own: processor time and,
# with valgrind at hand, the instructions counted in one run of each.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
ITEMS=${ITEMS:-5000}
command -v tclsh8.6 >/dev/null || { echo "tclsh8.6 is missing: bash scripts/setup.sh" >&2; exit 1; }
cd "$BENCH_DIR"

# The same numbers on every side: six a line, from a fixed seed.
awk -v n="$ITEMS" 'BEGIN { srand(7); for (i = 0; i < n; i++) {
    for (k = 0; k < 6; k++) printf "%s%.3f", (k ? " " : ""), rand() * 1000; printf "\n" } }' > numbers.txt
awk '{ printf "LINES;A (%s,%s,%s),(%s,%s,%s);;\n", $1, $2, $3, $4, $5, $6 }' numbers.txt > lines.cmd
echo "TELL 'done'" >> lines.cmd
echo "TELL 'done'" > empty.cmd
# Tcl and Python read the same numbers from the file, as the command
# language reads them from its statements.
cat > records.tcl <<'TCL'
proc build {path} {
    set records {}
    set f [open $path]
    while {[gets $f line] >= 0} {
        lassign $line a b c d e g
        lappend records [list [expr {double($a)}] [expr {double($b)}] [expr {double($c)}] \
            [expr {double($d)}] [expr {double($e)}] [expr {double($g)}]]
    }
    close $f
    return $records
}
puts [llength [build numbers.txt]]
TCL
echo 'puts 0' > empty.tcl
cat > lines.py <<PY
def build(path):
    line = Entity.line
    with open(path) as f:
        for text in f:
            a = [float(v) for v in text.split()]
            line(p=[(a[0], a[1], a[2]), (a[3], a[4], a[5])])
build('$BENCH_DIR/numbers.txt')
print('items', Stack.count(''))
PY
echo 'pass' > empty.py
printf 'PYTHON %s\n' "'$BENCH_DIR/lines.py'" > python.cmd
printf 'PYTHON %s\n' "'$BENCH_DIR/empty.py'" > python_empty.cmd

# Each side must have made what it was asked to.
made=$("$VELKO" -alpha -cmd="$BENCH_DIR/lines.cmd" </dev/null | grep -c 'E)' || true)
[ "$made" = 0 ] || { echo "the LINES statements gave errors:" >&2; "$VELKO" -alpha -cmd="$BENCH_DIR/lines.cmd" </dev/null | head >&2; exit 1; }
[ "$(tclsh8.6 records.tcl)" = "$ITEMS" ] || { echo "tclsh built no $ITEMS records" >&2; exit 1; }
python_out=$("$VELKO" -alpha -cmd="$BENCH_DIR/python.cmd" </dev/null 2>&1 || true)
if ! printf '%s\n' "$python_out" | grep -q "^items $ITEMS\$"; then
    echo "the Python script failed:" >&2
    printf '%s\n' "$python_out" | head >&2
    exit 1
fi

# The seconds of a side less its empty run's.
own() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; printf "%.4f", (d > 0 ? d : 0) }'; }
lines_s=$(own "$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/lines.cmd" </dev/null)" \
    "$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/empty.cmd" </dev/null)")
tcl_s=$(own "$(best_of 3 tclsh8.6 records.tcl)" "$(best_of 3 tclsh8.6 empty.tcl)")
python_s=$(own "$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/python.cmd" </dev/null)" \
    "$(best_of 3 "$VELKO" -alpha -cmd="$BENCH_DIR/python_empty.cmd" </dev/null)")
ms() { awk -v s="$1" 'BEGIN { printf "%.2f", s * 1000 }'; }

echo "Items made by $ITEMS statements ($BENCH_CLOCK time, less each side's empty run)"
figure "LINES ms beside tclsh8.6 records" "$(ms "$lines_s")" "$(ms "$tcl_s")" ms 10
figure "Entity.line ms beside LINES" "$(ms "$python_s")" "$(ms "$lines_s")" ms 1.5

if command -v valgrind >/dev/null; then
    # Instructions (millions) of one run of each, less its empty run's.
    mi() {
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null </dev/null |
            awk '/Collected :/ { printf "%.3f", $NF / 1e6 }'
    }
    lines_i=$(own "$(mi "$VELKO" -alpha -cmd="$BENCH_DIR/lines.cmd")" "$(mi "$VELKO" -alpha -cmd="$BENCH_DIR/empty.cmd")")
    tcl_i=$(own "$(mi tclsh8.6 records.tcl)" "$(mi tclsh8.6 empty.tcl)")
    python_i=$(own "$(mi "$VELKO" -alpha -cmd="$BENCH_DIR/python.cmd")" \
        "$(mi "$VELKO" -alpha -cmd="$BENCH_DIR/python_empty.cmd")")
    figure "LINES Mi beside tclsh8.6 records" "$lines_i" "$tcl_i" Mi 10
    figure "Entity.line Mi beside LINES" "$python_i" "$lines_i" Mi 1.5
fi
