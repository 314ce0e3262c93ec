#!/usr/bin/env python3
"""  check_hpgl.py FILE hard|soft [PICTURE.png]

Checks an HP-GL plot file of velko-occ's dump (a line of 10 by 5 cm and a
circle of radius 2 cm about its middle) and the text "AB" above it from the
second file that check_hpgl2.py makes, all in pen 1, at 400 plotter units
per cm: the file starts with the plotter's reset, selects pen 1, draws the
line as one PA segment, the circle with CI (hard) or as chords (soft), the
text as strokes, and ends with the page end. With a picture (the file as
hp2xx draws it) dark pixels must lie along the line and the circle."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_hpgl2 import U, check_picture, segments  # noqa: E402

# Device-control escapes: ESC . letter, and for those with values the
# values up to the colon.
ESCAPE = re.compile(rb'\x1b\.[@A-Z](?:[-0-9;]*:)?')


def parse(data):
    state = {'x': 0.0, 'y': 0.0, 'down': False, 'path': [], 'circles': [], 'pens': [], 'labels': 0,
             'mnemonics': []}
    for item in ESCAPE.sub(b'', data).split(b';'):
        if not item:
            continue
        m, rest = item[:2].decode('latin-1'), item[2:]
        state['mnemonics'].append(m)
        values = [float(v) for v in rest.split(b',') if v.strip()] if m != 'LB' else []
        if m == 'PU':
            state['down'] = False
        elif m == 'PD':
            state['down'] = True
        elif m == 'PA':
            for i in range(0, len(values) - 1, 2):
                state['x'], state['y'] = values[i], values[i + 1]
                state['path'].append((state['x'], state['y'], state['down']))
        elif m == 'CI':
            state['circles'].append((state['x'], state['y'], values[0]))
        elif m == 'SP':
            state['pens'].append(int(values[0]))
        elif m == 'LB':
            state['labels'] += 1
    return state


def main():
    name, circles = sys.argv[1], sys.argv[2]
    data = open(name, 'rb').read().replace(b'\r', b'').replace(b'\n', b'')
    fails = []
    plain = ESCAPE.sub(b'', data)
    if not plain.startswith(b'IN;'):
        fails.append('the file does not begin with the reset: %r' % data[:40])
    if not data.endswith(b'PU;PG;'):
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
        if not any(abs(r - 2 * U) <= 1 and math.dist((x, y), centre) <= 1 for x, y, r in st['circles']):
            fails.append('no CI of radius 800 about the line\'s middle: %s' % st['circles'])
    else:
        if st['circles']:
            fails.append('software circles, yet the file holds CI: %s' % st['circles'])
        on = [s for s in segs if all(abs(math.dist(p, centre) - 2 * U) <= 2 for p in s)]
        if len(on) < 8:
            fails.append('only %d chords lie on the circle' % len(on))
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


if __name__ == '__main__':
    sys.exit(main())
