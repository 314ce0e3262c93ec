#!/bin/sh
# A fresh machine (empty HOME and VELKO_HOME, nothing set): the shipped
# start-up file fills the line-style and hatch tables (and switches the
# status bar's coordinates on), so a segment drawn
# with the current dash 2 comes out dashed, while a plain one stays solid
# (the picture read back with PIL). A user's own start-up file replaces the
# shipped one; LOGIN set to nothing, or -cmd=, runs no shipped file.
#   fresh_line_styles.sh VELKO_OCC
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
run() { env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" "$@" -alpha; }

out=$(printf 'DASH ?\nHATCH ?\n' | run "$program" 2>&1)
for n in 1 2 3 4 5; do
    echo "$out" | grep -q "^  $n [0-9]" || fail "dash $n is not defined on a fresh machine: $out"
done
echo "$out" | grep -q "^  2 45 (3) m1 \$0 t1, 135 (3)" || fail "hatch 2 is not the cross hatch: $out"

# The shipped start-up file switches the status bar's coordinate read-out
# on; in the text-only mode there is no toolbar panel to bind it to, so
# the binding is left out without an error.
out=$(printf 'TELL ENV(STATUSBAR_COORDINATES)\n' | run "$program" 2>&1)
[ "$out" = "yes" ] || fail "the shipped start-up file did not switch the status-bar coordinates on: [$out]"

# Dash 2 (hidden lines) on the lower segment, the upper one plain.
printf '%s\n' "DASH 2" "LINES;A (0,0,0),\$ (300,0,0);;" "LINES;A (0,100,0),(300,100,0);;" "FIT" \
    "PREVIEW file='styles.png', width=800, height=600" | run "$program" >out.txt 2>&1
[ -s styles.png ] || fail "no picture: $(cat out.txt)"
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" - styles.png <<'PY' || fail "the picture does not show a dashed and a solid line"
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("L")
w, h = im.size
rows = []
for y in range(h):
    lit = [im.getpixel((x, y)) > 60 for x in range(w)]
    if sum(lit) > w // 4:
        rows.append((y, lit))
if not rows:
    sys.exit("no line drawn")
# Group the lit rows into lines; the lower line on the screen is y=0.
lines = []
for y, lit in rows:
    if lines and y - lines[-1][-1][0] <= 2:
        lines[-1].append((y, lit))
    else:
        lines.append([(y, lit)])
if len(lines) != 2:
    sys.exit("expected two lines, found %d" % len(lines))
def runs(group):
    # The line's own row (the densest one); the mark of the current point
    # beside a line's end stands apart and is left out.
    lit = max(group, key=lambda r: sum(r[1]))[1]
    xs = [x for x in range(w) if lit[x]]
    span = lit[xs[0]:xs[0] + (xs[-1] - xs[0]) * 95 // 100]
    gaps = sum(1 for i in range(1, len(span)) if span[i - 1] and not span[i])
    return gaps, xs[-1] - xs[0]
top_gaps, top_len = runs(lines[0])
low_gaps, low_len = runs(lines[1])
print("solid line: %d gaps over %d px; dashed line: %d gaps over %d px" % (top_gaps, top_len, low_gaps, low_len))
if top_gaps != 0:
    sys.exit("the plain line has gaps")
if low_gaps < 20:
    sys.exit("the dash-2 line is not dashed")
if abs(top_len - low_len) > 10:
    sys.exit("the two lines differ in length")
PY

# The user's own start-up file takes the place of the shipped one.
mkdir -p "$work/velko-home/startup"
echo "DASH 9 = 5, 5" >"$work/velko-home/startup/login.cmd"
out=$(printf 'DASH ?\n' | run "$program" 2>&1)
[ "$out" = "  9 5, 5" ] || fail "the user's start-up file did not replace the shipped one: [$out]"
out=$(printf 'TELL ENV(STATUSBAR_COORDINATES)\n' | run "$program" 2>&1)
[ -z "$out" ] || fail "the shipped start-up file's settings came with the user's own: [$out]"
rm -r "$work/velko-home/startup"

# LOGIN set to nothing, and a start-up file of the command line, run no
# shipped file.
out=$(printf 'DASH ?\n' | env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$program" -alpha 2>&1)
[ -z "$out" ] || fail "LOGIN set to nothing still ran a start-up file: [$out]"
echo "TELL 'own start'" >own.cmd
out=$(printf 'DASH ?\n' | run "$program" -cmd=own.cmd 2>&1)
[ "$out" = "own start" ] || fail "-cmd= did not replace the shipped start-up file: [$out]"
echo "fresh start-up files as expected"
exit 0
