#!/usr/bin/env python3
"""  check_frames.py FILE none|corners|border WIDTH HEIGHT [PICTURE.png]

Checks the MARK frame in an HP-GL/2 plot file: with "corners" eight
strokes of 1 cm, two at each corner of a WIDTH by HEIGHT cm rectangle; with
"border" that rectangle's four sides; with "none" neither. With a picture
(the file as hp2xx draws it) the frame's strokes must be dark there and,
for corners, the middles of the rectangle's sides must stay light."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_hpgl2 import U, parse, segments  # noqa: E402


def close(a, b, tol=2):
    return abs(a - b) <= tol


def strokes_of_length(segs, length):
    return [s for s in segs if close(abs(s[1][0] - s[0][0]) + abs(s[1][1] - s[0][1]), length)
            and (close(s[0][0], s[1][0]) or close(s[0][1], s[1][1]))]


def same_stroke(s, c, d):
    a, b = s
    return ((close(a[0], c[0]) and close(a[1], c[1]) and close(b[0], d[0]) and close(b[1], d[1])) or
            (close(b[0], c[0]) and close(b[1], c[1]) and close(a[0], d[0]) and close(a[1], d[1])))


def corner_frame(segs, w, h):
    """The lower-left corner of a w by h rectangle whose eight corner
    strokes are all among segs, or None."""
    short = strokes_of_length(segs, U)
    for x0, y0 in {p for s in short for p in s}:
        wanted = []
        for cx, cy, sx, sy in ((x0, y0, 1, 1), (x0 + w, y0, -1, 1), (x0 + w, y0 + h, -1, -1), (x0, y0 + h, 1, -1)):
            wanted.append(((cx, cy), (cx + sx * U, cy)))
            wanted.append(((cx, cy), (cx, cy + sy * U)))
        if all(any(same_stroke(s, c, d) for s in short) for c, d in wanted):
            return (x0, y0)
    return None


def border_frame(segs, w, h):
    across = strokes_of_length(segs, w)
    up = strokes_of_length(segs, h)
    for a, b in across:
        x0, y0 = min(a[0], b[0]), a[1]
        top = [s for s in across if close(s[0][1], y0 + h) and close(min(s[0][0], s[1][0]), x0)]
        left = [s for s in up if close(s[0][0], x0) and close(min(s[0][1], s[1][1]), y0)]
        right = [s for s in up if close(s[0][0], x0 + w) and close(min(s[0][1], s[1][1]), y0)]
        if top and left and right:
            return (x0, y0)
    return None


def check_picture(png, kind, x0, y0, w, h):
    from PIL import Image
    img = Image.open(png).convert('L')
    pw, ph = img.size
    px = img.load()
    dark = [(x, y) for y in range(ph) for x in range(pw) if px[x, y] < 128]
    if not dark:
        return ['the picture has no dark pixel']
    # The frame is the outermost drawing: it spans the dark box.
    dx0, dx1 = min(x for x, _ in dark), max(x for x, _ in dark)
    dy0, dy1 = min(y for _, y in dark), max(y for _, y in dark)
    sx, sy = (dx1 - dx0) / w, (dy1 - dy0) / h
    if abs(sx - sy) > 0.05 * sx:
        return ['the dark box is %d by %d pixels, not the frame\'s shape' % (dx1 - dx0, dy1 - dy0)]

    def dark_near(u, v):
        x, y = dx0 + u * sx, dy1 - v * sy
        return any(0 <= ix < pw and 0 <= iy < ph and px[ix, iy] < 128
                   for ix in range(int(x) - 2, int(x) + 3) for iy in range(int(y) - 2, int(y) + 3))

    fails = []
    half = U / 2
    for cu, cv, su, sv in ((0, 0, 1, 1), (w, 0, -1, 1), (w, h, -1, -1), (0, h, 1, -1)):
        if not dark_near(cu + su * half, cv) or not dark_near(cu, cv + sv * half):
            fails.append('no dark stroke at the frame corner (%g, %g) cm' % (cu / U, cv / U))
    middles = [(w / 2, 0), (w / 2, h), (0, h / 2), (w, h / 2)]
    for u, v in middles:
        if kind == 'corners' and dark_near(u, v):
            fails.append('the side is drawn at (%g, %g) cm: corners only were asked' % (u / U, v / U))
        if kind == 'border' and not dark_near(u, v):
            fails.append('no border at (%g, %g) cm' % (u / U, v / U))
    return fails


def main():
    name, kind = sys.argv[1], sys.argv[2]
    w, h = float(sys.argv[3]) * U, float(sys.argv[4]) * U
    data = open(name, 'rb').read().replace(b'\r', b'').replace(b'\n', b'')
    segs = segments(parse(data)['path'])
    corners = corner_frame(segs, w, h)
    border = border_frame(segs, w, h)
    fails = []
    if kind == 'corners' and corners is None:
        fails.append('no eight 1 cm corner strokes of a %g by %g cm frame' % (w / U, h / U))
    if kind != 'corners' and corners is not None and border is None:
        fails.append('corner strokes are drawn, yet %s was asked' % kind)
    if kind == 'border' and border is None:
        fails.append('no %g by %g cm border' % (w / U, h / U))
    if kind == 'none' and border is not None:
        fails.append('a border is drawn, yet no MARK was asked')
    at = corners if kind == 'corners' else border
    if not fails and at is not None and len(sys.argv) > 5:
        fails += check_picture(sys.argv[5], kind, at[0], at[1], w, h)
    if fails:
        print('%s: %s' % (kind, '\n'.join(fails)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
