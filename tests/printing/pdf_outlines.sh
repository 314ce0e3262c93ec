#!/bin/sh
# PRINT to a PDF file, read back by poppler (pdftocairo -svg): every filled
# face on the page is outlined along its own edge in its pen, the outline
# passing through each corner of the fill and through no other point, and
# the face's edges in the item pen run between the same corners. The
# fixture: a filled square, a filled concave pentagon in another pen and
# an unfilled triangle. Skipped without poppler's tools.
#   pdf_outlines.sh VELKO_OCC
program="$1"
command -v pdftocairo >/dev/null 2>&1 || { echo "skipped: pdftocairo is not installed (bash scripts/setup.sh installs it)"; exit 77; }
py=/usr/bin/python3; [ -x "$py" ] || py=python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/velko-home" "$work/run"
cd "$work/run" || exit 1
printf '%s\n' "MOVE (0,0,0)" "FACES;(100,0,0),(100,100,0),(0,100,0),(0,0,0);;" "LAST 1" "MODIFY col=3" \
    "MOVE (150,0,0)" "FACES;(260,0,0),(240,90,0),(200,40,0),(160,110,0),(150,0,0);;" "LAST 1" "MODIFY col=5" \
    "MOVE (300,0,0)" "FACES;(400,0,0),(350,100,0),(300,0,0);;" "PLANIMETRIC" "FIT" "PRINT" |
    env -i PATH=/usr/bin:/bin HOME="$work/home" VELKO_HOME="$work/velko-home" LOGIN= "$program" -alpha >out.txt 2>&1
[ -s velko-print.pdf ] || { echo "FAIL: no PDF page"; cat out.txt; exit 1; }
pdftocairo -svg velko-print.pdf page.svg || { echo "FAIL: pdftocairo cannot read the page"; exit 1; }
"$py" - page.svg <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

def style_of(e):
    return dict(kv.split(':', 1) for kv in e.get('style', '').replace(' ', '').split(';') if ':' in kv)

def matrix_of(e):
    m = re.match(r'matrix\(([^)]*)\)', e.get('transform', ''))
    return [float(v) for v in m.group(1).split(',')] if m else [1, 0, 0, 1, 0, 0]

def points_of(e):
    a, b, c, d, tx, ty = matrix_of(e)
    nums = [float(v) for v in re.findall(r'-?[\d.]+(?:e-?\d+)?', e.get('d', ''))]
    if re.search(r'[CQAHV]', e.get('d', '')):
        return None  # only straight paths are judged
    pts = [(a * x + c * y + tx, b * x + d * y + ty) for x, y in zip(nums[::2], nums[1::2])]
    return [(round(x, 1), round(y, 1)) for x, y in pts]

fills, strokes = [], []
for e in ET.parse(sys.argv[1]).iter():
    if not e.tag.endswith('path'):
        continue
    s, pts = style_of(e), points_of(e)
    if pts is None:
        continue
    if s.get('fill', 'none') != 'none':
        fills.append((s['fill'], pts))
    if s.get('stroke', 'none') != 'none':
        strokes.append((s['stroke'], pts))

def near(p, q):
    return abs(p[0] - q[0]) <= 0.6 and abs(p[1] - q[1]) <= 0.6

fails = []
if len(fills) != 2:
    fails.append('%d filled faces on the page, not 2' % len(fills))
for colour, corners in fills:
    corners = [p for i, p in enumerate(corners) if not any(near(p, q) for q in corners[:i])]
    outlined = [pts for c, pts in strokes if c == colour and len(pts) >= 3
                and all(any(near(p, q) for q in corners) for p in pts)
                and all(any(near(q, p) for p in pts) for q in corners)]
    if not outlined:
        stray = [pts for c, pts in strokes if c == colour and len(pts) >= 3]
        fails.append('the face filled %s with corners %s has no outline through its corners only (its pen draws %s)'
                     % (colour, corners, stray))
    # The face's own edges: segments between its corners.
    edges = [pts for c, pts in strokes if c != colour and all(any(near(p, q) for q in corners) for p in pts)]
    if len(edges) < len(corners):
        fails.append('the face filled %s: %d of its %d edges drawn between its corners' % (colour, len(edges), len(corners)))
if fails:
    sys.exit('FAIL: ' + '\n'.join(fails))
print('%d filled faces, each outlined along its corners' % len(fills))
PY
