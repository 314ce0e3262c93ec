#!/usr/bin/env python3
"""  check_marks.py FILE.plt PICTURE.png

Checks velko-plotlib-marks' HP-GL/2 file and hp2xx's picture of it. In the
file, the polyline-encoded (PE) instructions are decoded here: the border
of 20 by 15 cm must be drawn, and at each of the four survey points a
closed triangle of 0.6 cm sides (400 plotter units a centimetre); the
building's outline must be a polygon opened with PM0 and closed with its
fill and edge. In the picture, placed by the border's extent, each
triangle's sides must be dark and its middle light, the building's inside
dark and the notch of its L light."""
import sys

from PIL import Image

U = 400  # plotter units a centimetre
POINTS = [(3, 3), (18, 3.5), (17, 13), (4, 14)]
BUILDING = [(6, 5), (14, 5), (14, 9), (10, 9), (10, 12), (6, 12)]


def pe_paths(data):
    """The pen-down paths of every PE instruction, in plotter units."""
    paths, x, y = [], 0, 0
    i = 0
    while True:
        # The next instruction: two capitals (DT takes the byte after it as
        # its terminator, LB a text up to it); PE instructions are read.
        while i + 1 < len(data) and not (65 <= data[i] <= 90 and 65 <= data[i + 1] <= 90):
            i += 1
        if i + 1 >= len(data):
            return paths
        mnemonic = data[i:i + 2]
        i += 2
        if mnemonic == b'DT':
            i += 1
        if mnemonic == b'LB':
            i = data.find(b'\x03', i) + 1 or len(data)
        if mnemonic != b'PE':
            continue
        up = absolute = False
        path, values, digits, shift = None, [], 0, 0
        while i < len(data) and data[i] != ord(';'):
            b = data[i]
            i += 1
            if b == ord('<'):
                up = True
                continue
            if b == ord('='):
                absolute = True
                continue
            if 63 <= b <= 126 or 191 <= b <= 254:
                digits |= ((b - 63) if b <= 126 else (b - 191)) << shift
                shift += 6
                if b < 191:
                    continue
                values.append(-(digits >> 1) if digits & 1 else digits >> 1)
                digits = shift = 0
                if len(values) < 2:
                    continue
                dx, dy = values
                values = []
                nx, ny = (dx, dy) if absolute else (x + dx, y + dy)
                if up:
                    path = None
                else:
                    if path is None:
                        path = [(x, y)]
                        paths.append(path)
                    path.append((nx, ny))
                x, y, up, absolute = nx, ny, False, False
                continue
            raise ValueError('unexpected byte %d in a PE instruction' % b)


def near(p, q, tolerance=2):
    return abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance


def main():
    data = open(sys.argv[1], 'rb').read()
    fails = []
    paths = pe_paths(data)
    corners = [(int(U * (x - 0.3)), int(U * (y - 0.17))) for x, y in POINTS]
    sides = [(240, 0), (-120, 208), (-120, -208)]
    for corner in corners:
        wanted = [corner]
        for dx, dy in sides:
            wanted.append((wanted[-1][0] + dx, wanted[-1][1] + dy))
        if not any(len(p) == 4 and all(near(a, b) for a, b in zip(p, wanted)) for p in paths):
            fails.append('no closed triangle from %s: %s' % (corner, paths))
    border = [(U, U), (21 * U, U), (21 * U, 16 * U), (U, 16 * U), (U, U)]
    if not any(len(p) == 5 and all(near(a, b) for a, b in zip(p, border)) for p in paths):
        fails.append('no border of 20 by 15 cm among %s' % paths)
    start, end = data.find(b'PM0;'), data.find(b'PM2PUFPEP')
    if start < 0 or end < start or b'FT10,30' not in data[:start]:
        fails.append('the building is not a polygon opened with PM0 and closed filled and edged')
    else:
        outline = [p for p in pe_paths(data[start:end]) if p]
        if not outline or len(outline[0]) != 7 or not all(
                near((a[0] - outline[0][0][0], a[1] - outline[0][0][1]), ((bx - 6) * U, (by - 5) * U))
                for a, (bx, by) in zip(outline[0], BUILDING + BUILDING[:1])):
            fails.append('the polygon is not the building outline: %s' % outline)

    img = Image.open(sys.argv[2]).convert('L')
    w, h = img.size
    px = img.load()
    dark = [(i, j) for j in range(h) for i in range(w) if px[i, j] < 128]
    if not dark:
        print('hp2xx drew nothing dark')
        return 1
    x0, x1 = min(p[0] for p in dark), max(p[0] for p in dark)
    y0, y1 = min(p[1] for p in dark), max(p[1] for p in dark)
    sx, sy = (x1 - x0) / 20.0, (y1 - y0) / 15.0

    def at(x, y):
        return x0 + (x - 1) * sx, y1 - (y - 1) * sy

    def is_dark(x, y, r=2):
        cx, cy = at(x, y)
        return any(px[min(w - 1, max(0, int(cx) + a)), min(h - 1, max(0, int(cy) + b))] < 128
                   for a in range(-r, r + 1) for b in range(-r, r + 1))

    for x, y in POINTS:
        lx, ly = x - 0.3, y - 0.17
        mids = [(lx + 0.3, ly), (lx + 0.45, ly + 0.26), (lx + 0.15, ly + 0.26)]
        for mx, my in mids:
            if not is_dark(mx, my):
                fails.append('the side of the triangle at %s through (%g, %g) is not drawn' % ((x, y), mx, my))
        if is_dark(lx + 0.3, ly + 0.17, 0):
            fails.append('the middle of the triangle at %s is dark' % ((x, y),))
    for x, y in [(8, 7), (12, 7), (8, 11)]:
        if not is_dark(x, y, 0):
            fails.append('the building is not filled at (%g, %g)' % (x, y))
    for x, y in [(12, 11), (16, 7), (4, 8)]:
        if is_dark(x, y, 1):
            fails.append('(%g, %g), outside the building, is dark' % (x, y))
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
