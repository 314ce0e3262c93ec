#!/bin/sh
# The lines of a many-line annotation line up as its justification says,
# seen in the picture the program draws: a left-justified block's lines
# start at one column, a right-justified block's end at one column and a
# centred block's share one middle, while the lines keep their own widths.
# The picture is measured with PIL, apart from the text layout code.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/velko-justified.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cat > blocks.cmd <<'CMD'
ANNOTATE; s=(20,80,0), c=4, justification=L, 'HHHHHHHHHH', 'HH', 'HHHHH';;
ANNOTATE; s=(50,50,0), c=4, justification=M, 'HHHHHHHHHH', 'HH', 'HHHHH';;
ANNOTATE; s=(80,20,0), c=4, justification=R, 'HHHHHHHHHH', 'HH', 'HHHHH';;
LINES;A (0,0,0),(0.5,0,0);;
LINES;A (100,100,0),(100.5,100,0);;
FIT
PREVIEW file='blocks.png', width=800, height=600
END
CMD
VELKO_HOME="$work" "$program" -alpha < blocks.cmd > said.txt 2>&1
if [ -n "$(cat said.txt)" ]; then
    echo "FAIL: the program said: $(cat said.txt)"
    exit 1
fi
/usr/bin/python3 - <<'PY'
import sys
from PIL import Image

im = Image.open('blocks.png').convert('L')
w, h = im.size
px = im.load()
lit_rows = [any(px[x, y] > 60 for x in range(w)) for y in range(h)]
# Bands of lit rows; the corner marks are one or two rows high and the
# current point's mark is narrower than a line of two letters.
bands, y = [], 0
while y < h:
    if lit_rows[y]:
        top = y
        while y < h and lit_rows[y]:
            y += 1
        if y - top >= 5:
            xs = [x for x in range(w) for yy in range(top, y) if px[x, yy] > 60]
            if max(xs) - min(xs) >= 20:
                bands.append((top, y, min(xs), max(xs)))
    y += 1
if len(bands) != 9:
    sys.exit('FAIL: %d text lines seen, not 9: %s' % (len(bands), bands))
fail = []
for block, kind in enumerate(('left', 'centre', 'right')):
    lines = bands[3 * block:3 * block + 3]
    widths = [b[3] - b[2] for b in lines]
    if not (widths[0] > widths[2] > widths[1] > 0):
        fail.append('%s block: the lines do not keep their own widths: %s' % (kind, widths))
    if kind == 'left':
        ends = [b[2] for b in lines]
    elif kind == 'right':
        ends = [b[3] for b in lines]
    else:
        ends = [(b[2] + b[3]) / 2 for b in lines]
    if max(ends) - min(ends) > 2:
        fail.append('%s block: the lines do not line up: %s (pixels of each line: %s)' % (kind, ends, lines))
if fail:
    sys.exit('FAIL: ' + '; '.join(fail))
print('passed')
PY
