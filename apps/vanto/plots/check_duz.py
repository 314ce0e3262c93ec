#!/usr/bin/env python3
"""  check_duz.py FILE [PICTURE.png]

Decodes a DUZ plot file (records "_=", two length characters, data, "*",
CR LF and nothing more) of velko-occ's dump: a line of 10 by 5 cm and a
circle of radius 2 cm about its middle, at 100 steps per cm. Every
record's length characters must match its data; the plot must open with
the begin-of-plot and begin-of-frame controls and end with the end of
frame and of plot; the line must be one drawn polyline pair of 1000 by 500
steps and the circle a circle command of radius 200 about the line's
middle. With a picture name the decoded drawing is drawn there."""
import sys


def records(data):
    out = []
    if not data.endswith(b'*\r\n'):
        raise ValueError('the file does not end with a record and its CR LF: %r' % data[-8:])
    for raw in data[:-2].split(b'\r\n'):
        # Each record ends with its CR LF alone: no further line end.
        if b'\n' in raw or b'\r' in raw:
            raise ValueError('a record holds a line end of its own: %r' % raw[:20])
        if raw[:2] != b'_=' or raw[-1:] != b'*':
            raise ValueError('not a record: %r' % raw)
        n = (raw[2] - 32) * 64 + raw[3] - 32
        if n != len(raw) - 5 or n > 115:
            raise ValueError('length characters %d for %d data characters' % (n, len(raw) - 5))
        out.append(raw[4:-1])
    return out


def pairs(values):
    out, i = [], 0
    while i < len(values):
        d = values[i]
        i += 1
        pen, t, k = d >> 5, d & 7, (d >> 3) & 3
        def number(n):
            nonlocal i
            z = 0
            for _ in range(n):
                z = z * 64 + values[i]
                i += 1
            return -(z // 2) if z & 1 else z // 2
        if t == 4:
            x, y = number(4), number(4)
        elif t in (5, 6):
            x = number(k)
            y = x if t == 5 else -x
        else:
            x, y = number(k), number(t)
        out.append((x, y, pen))
    return out


def main():
    data = open(sys.argv[1], 'rb').read()
    values = [c - 32 for r in records(data) for c in r]
    commands, i = [], 0
    while i < len(values):
        op, n = values[i], values[i + 1]
        commands.append((op, values[i + 2:i + 2 + n]))
        i += 2 + n
    fails = []
    if [c for c in commands[:2]] != [(10, [8, 38, 5]), (10, [9, 40, 2, 9, 2, 36])]:
        fails.append('the plot does not open with the begin controls: %s' % commands[:2])
    if commands[-2:] != [(10, [8, 42, 5]), (10, [8, 44, 5])]:
        fails.append('the plot does not end with the end controls: %s' % commands[-2:])
    x = y = 0
    lines, circles = [], []
    for op, payload in commands:
        if op == 35:
            for dx, dy, pen in pairs(payload[1:]):
                if pen:
                    lines.append(((x, y), (x + dx, y + dy)))
                x, y = x + dx, y + dy
        elif op == 37:
            (dx, dy, _), (r, _, _) = pairs(payload)
            x, y = x + dx, y + dy
            circles.append((x, y, r))
    line = next((a for a, b in lines if b[0] - a[0] == 1000 and b[1] - a[1] == 500), None)
    if line is None:
        fails.append('no drawn pair of 1000 by 500 steps: %s' % lines)
    elif (line[0] + 500, line[1] + 250, 200) not in circles:
        fails.append('no circle of radius 200 about the line\'s middle: %s' % circles)
    if len(sys.argv) > 2:
        from PIL import Image, ImageDraw
        im = Image.new('L', (1200, 700), 255)
        d = ImageDraw.Draw(im)
        flip = lambda p: (p[0] + 100, 600 - p[1])
        for a, b in lines:
            d.line([flip(a), flip(b)], fill=0, width=3)
        for cx, cy, r in circles:
            c = flip((cx, cy))
            d.ellipse((c[0] - r, c[1] - r, c[0] + r, c[1] + r), outline=0, width=3)
        im.save(sys.argv[2])
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
