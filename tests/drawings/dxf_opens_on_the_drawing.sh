#!/bin/sh
# A DXF drawing exported by EXPORT opens on what was drawn: ezdxf finds one
# active viewport covering the whole window (0,0)-(1,1), centred on the
# drawing and tall enough to show it, in both releases the export writes.
#   dxf_opens_on_the_drawing.sh VELKO-OCC
program="$1"
py=/usr/bin/python3; [ -x "$py" ] || py=python3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0
for release in "" "DXF_EXPORT_FORMAT=vac12"; do
    rm -f part.dxf
    printf '[config]\n%s\n' "$release" >velko.ini
    printf 'LINES;A (0,0,0),(100,0,0),(100,50,0);;\nEXPORT part.dxf\nEND\n' |
        HOME="$work" VELKO_HOME="$work" timeout 60 "$program" -alpha >out.txt 2>&1
    [ -s part.dxf ] || { echo "${release:-default}: no part.dxf written"; cat out.txt; status=1; continue; }
    "$py" - <<'PYTHON' || status=1
import sys
import ezdxf
doc = ezdxf.readfile('part.dxf')
active = [v for v in doc.viewports if v.dxf.name.upper() == '*ACTIVE']
if len(active) != 1:
    sys.exit('%s: %d active viewports' % (doc.dxfversion, len(active)))
v = active[0]
fails = []
if tuple(v.dxf.lower_left)[:2] != (0, 0) or tuple(v.dxf.upper_right)[:2] != (1, 1):
    fails.append('the viewport covers %s to %s of the window' % (v.dxf.lower_left, v.dxf.upper_right))
if abs(v.dxf.center[0] - 50) > 1 or abs(v.dxf.center[1] - 25) > 1:
    fails.append('centred on %s, not on the drawing (50, 25)' % (v.dxf.center,))
if v.dxf.height < 50:
    fails.append('%g high: the drawing (50 high) does not fit' % v.dxf.height)
if fails:
    sys.exit(doc.dxfversion + ': ' + '; '.join(fails))
PYTHON
done
exit $status
