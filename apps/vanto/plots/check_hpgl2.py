#!/usr/bin/env python3
"""  check_hpgl2.py make FILE.plo

writes a plot file of the text "AB" in pen 1, 5 mm high, at (35, 85) mm in
the file's units, which is 1 cm right of and 6 cm above the start of the
line of velko-occ's dump (whose file origin lies 25 mm below and left of
the model's).

Checks an HP-GL/2 plot file of a line (10 by 5 cm), a circle of radius
2 cm about its middle and a two-letter text above it, all in pen 1.

  check_hpgl2.py FILE hard|soft [PICTURE.png]

With a picture (the file as hp2xx draws it) the check is that dark pixels
lie along the line and the circle."""
import math
import re
import sys

U = 400  # plotter units per cm


def pe_points(body, state):
    """Decodes one PE body; appends (x, y, down) to state['path']."""
    i, base64 = 0, True
    up = absolute = False
    coords = []
    while i < len(body):
        c = body[i]
        if c == ord('<'):
            up = True
            i += 1
            continue
        if c == ord('='):
            absolute = True
            i += 1
            continue
        if c == ord('7'):
            base64 = False
            i += 1
            continue
        if c == ord('>'):
            raise ValueError('fractional PE numbers are not expected')
        value, scale = 0, 1
        while True:
            d = body[i]
            i += 1
            if base64:
                if 63 <= d <= 126:
                    value += (d - 63) * scale
                    scale *= 64
                    continue
                value += (d - 191) * scale
            else:
                if 63 <= d <= 94:
                    value += (d - 63) * scale
                    scale *= 32
                    continue
                value += (d - 95) * scale
            break
        number = -(value >> 1) if value & 1 else value >> 1
        coords.append(number)
        if len(coords) == 2:
            x, y = coords
            if not absolute:
                x += state['x']
                y += state['y']
            state['x'], state['y'] = x, y
            state['path'].append((x, y, not up))
            coords = []
            up = absolute = False


def parse(data):
    state = {'x': 0, 'y': 0, 'path': [], 'circles': [], 'pens': [], 'labels': 0}
    for m in re.finditer(rb'PE([^;]*);|CI(-?[0-9.]+)|SP(\d+)|PU(-?[0-9.]+),(-?[0-9.]+)|PA(-?[0-9.]+),(-?[0-9.]+)|LB', data):
        if m.group(0).startswith(b'PE'):
            pe_points(m.group(1), state)
        elif m.group(2) is not None:
            state['circles'].append((state['x'], state['y'], float(m.group(2))))
        elif m.group(3) is not None:
            state['pens'].append(int(m.group(3)))
        elif m.group(0) == b'LB':
            state['labels'] += 1
    return state


def segments(path):
    return [(path[i - 1][:2], path[i][:2]) for i in range(1, len(path)) if path[i][2]]


def make(path):
    import struct
    words = [-50, 50.0, 50.0, 0.0, 0.0, -5, 0x4D4D2020, 0, 35.0, 85.0,
             -1, 2, 0x8000 | 1 | (1 << 4), 5.0, 5.0, 0.0, None, -4]
    out = b''
    for w in words:
        if w is None:
            out += b'AB\0\0'
        elif isinstance(w, float):
            out += struct.pack('<f', w)
        else:
            out += struct.pack('<i', w)
    open(path, 'wb').write(out)
    return 0


def main():
    if sys.argv[1] == 'make':
        return make(sys.argv[2])
    name, circles = sys.argv[1], sys.argv[2]
    data = open(name, 'rb').read().replace(b'\r', b'').replace(b'\n', b'')
    fails = []
    if not data.startswith(b'\x1b%0B;BP') or b'IN' not in data[:40]:
        fails.append('the file does not begin with the begin-plot sequence: %r' % data[:40])
    if not data.endswith(b'PG;'):
        fails.append('the file does not end with the page end: %r' % data[-20:])
    st = parse(data)
    if 1 not in st['pens']:
        fails.append('pen 1 is never selected (pens %s)' % st['pens'])
    segs = segments(st['path'])
    line = [s for s in segs if abs(s[1][0] - s[0][0] - 10 * U) <= 1 and abs(s[1][1] - s[0][1] - 5 * U) <= 1]
    if not line:
        fails.append('no drawn segment runs 10 by 5 cm (%d segments)' % len(segs))
        print('\n'.join(fails))
        return 1
    start = line[0][0]
    centre = (start[0] + 5 * U, start[1] + 2.5 * U)
    if circles == 'hard':
        if not any(abs(r - 2 * U) <= 1 for _, _, r in st['circles']):
            fails.append('no CI of radius 800: %s' % st['circles'])
    else:
        if st['circles']:
            fails.append('software circles, yet the file holds CI: %s' % st['circles'])
        on = [s for s in segs if all(abs(math.dist(p, centre) - 2 * U) <= 2 for p in s)]
        if len(on) < 8:
            fails.append('only %d chords lie on the circle' % len(on))
    # The text at (1, 6) cm: strokes, not a device label, above the line.
    text = [s for s in segs if all(p[1] > start[1] + 5.5 * U and start[0] < p[0] < start[0] + 5 * U for p in s)]
    if len(text) < 6:
        fails.append('only %d strokes where the text is' % len(text))
    if st['labels']:
        fails.append('the text went to the device as a label')
    if len(sys.argv) > 3:
        fails += check_picture(sys.argv[3], st['path'], start, centre)
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


def check_picture(png, path, start, centre):
    from PIL import Image
    img = Image.open(png).convert('L')
    w, h = img.size
    px = img.load()
    dark = [(x, y) for y in range(h) for x in range(w) if px[x, y] < 128]
    if not dark:
        return ['the picture has no dark pixel']
    # The picture spans the drawing: map plotter units onto its dark box.
    drawn = [p[:2] for i, p in enumerate(path) if p[2] or (i + 1 < len(path) and path[i + 1][2])]
    xs = [p[0] for p in drawn] + ([centre[0] - 2 * U, centre[0] + 2 * U])
    ys = [p[1] for p in drawn] + ([centre[1] - 2 * U, centre[1] + 2 * U])
    dx0, dx1 = min(x for x, _ in dark), max(x for x, _ in dark)
    dy0, dy1 = min(y for _, y in dark), max(y for _, y in dark)
    sx = (dx1 - dx0) / max(1, max(xs) - min(xs))
    sy = (dy1 - dy0) / max(1, max(ys) - min(ys))

    def near_dark(ux, uy):
        x = dx0 + (ux - min(xs)) * sx
        y = dy1 - (uy - min(ys)) * sy
        for ix in range(int(x) - 3, int(x) + 4):
            for iy in range(int(y) - 3, int(y) + 4):
                if 0 <= ix < w and 0 <= iy < h and px[ix, iy] < 128:
                    return True
        return False

    fails = []
    for t in [0.1 * k for k in range(1, 10)]:
        if not near_dark(start[0] + t * 10 * U, start[1] + t * 5 * U):
            fails.append('no dark pixel on the line at %.1f of its length' % t)
    for k in range(12):
        a = k * math.pi / 6
        if not near_dark(centre[0] + 2 * U * math.cos(a), centre[1] + 2 * U * math.sin(a)):
            fails.append('no dark pixel on the circle at %d degrees' % (k * 30))
    return fails


if __name__ == '__main__':
    sys.exit(main())
