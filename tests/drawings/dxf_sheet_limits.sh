#!/bin/sh
# The sheets of a DXF drawing exported by EXPORT: with English measurement
# (the default) every layout is a 12 x 9 sheet, with metric measurement
# (EXPORT_UNITS=yes in a millimetre model) an A3 sheet 420 x 297, landscape.
# ezdxf reads the measurement, each layout's limits and each paper layout's
# overall viewport, which must cover exactly its sheet; every other
# viewport must lie on the sheet.
#   dxf_sheet_limits.sh VELKO-OCC
program="$1"
py=/usr/bin/python3; [ -x "$py" ] || py=python3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
# settings (joined by commas), measurement, sheet width, sheet height
while read -r setting measurement width height; do
    rm -f part.dxf
    [ "$setting" = - ] && setting=""
    printf '[config]\n%s\n' "$setting" | tr , '\n' >velko.ini
    printf 'LINES;A (0,0,0),(100,0,0),(100,50,0);;\nEXPORT part.dxf\nEND\n' |
        HOME="$work" VELKO_HOME="$work" timeout 60 "$program" -alpha >out.txt 2>&1
    [ -s part.dxf ] || { echo "${setting:-default}: no part.dxf written"; cat out.txt; status=1; continue; }
    "$py" - "${setting:-default}" "$measurement" "$width" "$height" <<'PYTHON' || status=1
import sys
import ezdxf
name, measurement, width, height = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
doc = ezdxf.readfile('part.dxf')
fails = []
if doc.header.get('$MEASUREMENT') != measurement:
    fails.append('$MEASUREMENT %s, not %d' % (doc.header.get('$MEASUREMENT'), measurement))
def near(a, b):
    return all(abs(x - y) < 1e-9 for x, y in zip(a, b))
for layout in doc.layouts:
    d = layout.dxf_layout.dxf
    lo, hi = tuple(d.limmin)[:2], tuple(d.limmax)[:2]
    if not near(lo, (0, 0)) or not near(hi, (width, height)):
        fails.append('layout %s: limits %s to %s, not the sheet (0, 0) to (%g, %g)' % (layout.name, lo, hi, width, height))
    if layout.name == 'Model':
        continue
    viewports = list(layout.query('VIEWPORT'))
    overall = [v for v in viewports if v.dxf.id == 1]
    if len(overall) != 1:
        fails.append('layout %s: %d overall viewports' % (layout.name, len(overall)))
        continue
    v = overall[0]
    if not near(tuple(v.dxf.center)[:2], (width / 2, height / 2)) or not near((v.dxf.width, v.dxf.height), (width, height)):
        fails.append('layout %s: the overall viewport is %g x %g at %s, not the whole sheet'
                     % (layout.name, v.dxf.width, v.dxf.height, tuple(v.dxf.center)[:2]))
    for v in viewports:
        x, y = v.dxf.center[0], v.dxf.center[1]
        if (x - v.dxf.width / 2 < -1e-9 or y - v.dxf.height / 2 < -1e-9 or x + v.dxf.width / 2 > width + 1e-9
                or y + v.dxf.height / 2 > height + 1e-9 or v.dxf.width <= 0 or v.dxf.height <= 0):
            fails.append('layout %s: viewport %d (%g x %g at %g, %g) is not on the sheet'
                         % (layout.name, v.dxf.id, v.dxf.width, v.dxf.height, x, y))
if fails:
    sys.exit('%s (%s): %s' % (name, doc.dxfversion, '; '.join(fails)))
print('%s (%s): %d layouts on a %g x %g sheet' % (name, doc.dxfversion, len(doc.layouts), width, height))
PYTHON
done <<'CASES'
- 0 12 9
EXPORT_UNITS=yes 1 420 297
DXF_EXPORT_FORMAT=vac27 0 12 9
EXPORT_UNITS=yes,DXF_EXPORT_FORMAT=vac27 1 420 297
CASES
exit $status
