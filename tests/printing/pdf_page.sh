#!/bin/sh
# PRINT to a PDF file: the page is the paper of PRINT_PAPER (A4 when unset,
# Letter, A3), read back by pdfinfo; the drawing is paths, not a picture (no
# image in the file); rendered by pdftoppm it shows the model fitted inside
# the margins and centred; pens print in their colours unless
# PRINT_BLACK_AND_WHITE asks for black; the window keeps its picture.
# Skipped without poppler's tools.
#   pdf_page.sh VELKO_OCC
program="$1"
for tool in pdfinfo pdftoppm; do
    command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool is not installed (bash scripts/setup.sh installs it)"; exit 77; }
done
py=/usr/bin/python3; [ -x "$py" ] || py=python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
session() {
    printf '%s\n' "LINES;A (0,0,0),(10,0,0),(10,10,0);;" "MOVE (0,0,0)" \
        "SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u5;" "PEN 2" "LINES;A (0,0,0),(0,10,0);;" \
        "ISOMETRIC" "FIT" "PRINT" |
        env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$@" "$program" -alpha 2>&1
}
page_size() { pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p'; }

for case in ":595.276 841.89" "PRINT_PAPER=letter:612 792" "PRINT_PAPER=A3:841.89 1190.55" \
            "PRINT_PAPER=A4 PRINT_ORIENTATION=landscape:841.89 595.276"; do
    settings=${case%%:*}; want=${case#*:}
    rm -f velko-print.pdf
    out=$(session $settings)
    [ -s velko-print.pdf ] || fail "[$settings] no PDF page: $out"
    [ "$(page_size velko-print.pdf)" = "$want" ] || fail "[$settings] the page is $(page_size velko-print.pdf) pt, not $want"
done

rm -f velko-print.pdf
session >/dev/null
grep -aq "/Subtype */Image" velko-print.pdf && fail "the page holds an image, not paths"
pdftoppm -r 50 -png velko-print.pdf colour || fail "pdftoppm cannot render the page"
rm -f velko-print.pdf
session PRINT_BLACK_AND_WHITE=yes >/dev/null
pdftoppm -r 50 -png velko-print.pdf mono || fail "pdftoppm cannot render the black-and-white page"
"$py" - colour-1.png mono-1.png <<'PY' || fail "the rendered page does not show the model as expected"
import sys
from PIL import Image
def dark_box(path):
    im = Image.open(path).convert("RGB")
    w, h = im.size
    xs, ys, coloured = [], [], 0
    for y in range(h):
        for x in range(w):
            r, g, b = im.getpixel((x, y))
            if min(r, g, b) < 200:
                xs.append(x); ys.append(y)
                if max(r, g, b) - min(r, g, b) > 60:
                    coloured += 1
    return w, h, xs, ys, coloured
w, h, xs, ys, coloured = dark_box(sys.argv[1])
if not xs:
    sys.exit("nothing drawn on the page")
margin = 10 / 25.4 * 50  # 10 mm at 50 dpi
left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
print("page %dx%d, drawing %d..%d x %d..%d, %d coloured pixels" % (w, h, left, right, top, bottom, coloured))
if left < margin - 1 or top < margin - 1 or right > w - margin or bottom > h - margin:
    sys.exit("the drawing runs into the margin")
if (right - left) < 0.8 * (w - 2 * margin):
    sys.exit("the drawing is not fitted to the page's width")
cx, cy = (left + right) / 2, (top + bottom) / 2
if abs(cx - w / 2) > 0.05 * w or abs(cy - h / 2) > 0.05 * h:
    sys.exit("the drawing is not centred on the page")
if coloured == 0:
    sys.exit("the pen-2 line did not print in colour")
if dark_box(sys.argv[2])[4] != 0:
    sys.exit("the black-and-white page has colours")
PY
# The window shows its picture again once the page is written: the redraw
# for the page does not leave it empty.
printf '%s\n' "LINES;A (0,0,0),(10,0,0),(10,10,0);;" "ISOMETRIC" "FIT" \
    "PREVIEW file='before.png', width=200, height=150" "PRINT" "PREVIEW file='after.png', width=200, height=150" |
    env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$program" -alpha >/dev/null 2>&1
"$py" - before.png after.png <<'PY' || fail "PRINT left the window without its picture"
import sys
from PIL import Image
before, after = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
lit = sum(1 for p in before.getdata() if max(p) > 8)
if lit < 100:
    sys.exit("nothing was drawn before PRINT (%d pixels)" % lit)
differ = sum(1 for a, b in zip(before.getdata(), after.getdata()) if a != b)
if differ:
    sys.exit("%d of the window's pixels changed after PRINT" % differ)
PY
echo "PDF pages as expected"
exit 0
