#!/usr/bin/env python3
"""  check_dashes.py make FILE.plo

writes a plot file in millimetres of one line 100 mm long in pen 1 with
dash pattern 3: 4 mm dash, 3 mm gap on the paper, 1 mm dash, 2 mm gap (the
drawing's lengths scale with the plot, the paper's do not).

  check_dashes.py daro|duz FILE SCALE

decodes the DARO or DUZ plot of that file at 1:SCALE and checks that the
plotter was given the pattern in its own steps: DARO (800 steps per cm)
as dash, -gap pairs, DUZ (100 steps per cm) as dash, gap pairs."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

PATTERN = [4.0, -3.0, 1.0, 2.0]  # drawing mm, or paper mm when negative


def make(path):
    words = [-50, 100.0, 10.0, 0.0, 0.0, -5, 0x4D4D2020,
             -10, 3] + PATTERN + [0.0, 0.0] + [0, 0.0, 5.0, 1 | (3 << 4), 100.0, 5.0, -4]
    out = b''
    for w in words:
        out += struct.pack('<f', w) if isinstance(w, float) else struct.pack('<i', w)
    open(path, 'wb').write(out)
    return 0


def paper_cm(scale):
    return [e / 10 / scale if e > 0 else -e / 10 for e in PATTERN]


def daro_patterns(data):
    """Each line type the DARO stream defines: its list of (a, b) pairs."""
    import check_daro
    bl = check_daro.blocks(data)
    codes = [b - 32 for blk in bl[1:-1] for b in blk[2:-1]]
    found = []
    for i in range(len(codes) - 1):
        if codes[i] != 13 or codes[i + 1] < 2:
            continue
        r = check_daro.Reader(codes)
        r.i = i + 2
        try:
            found.append([r.delta() for _ in range((codes[i + 1] + 1) // 2)])
        except (KeyError, IndexError):
            pass
    return found


def duz_patterns(data):
    import check_duz
    values = [c - 32 for r in check_duz.records(data) for c in r]
    found, i = [], 0
    while i + 1 < len(values):
        op, n = values[i], values[i + 1]
        if op == 1:
            found.append([(x, y) for x, y, _ in check_duz.pairs(values[i + 2:i + 2 + n])])
        i += 2 + n
    return found


def main():
    if sys.argv[1] == 'make':
        return make(sys.argv[2])
    family, name, scale = sys.argv[1], sys.argv[2], float(sys.argv[3])
    data = open(name, 'rb').read()
    cm = paper_cm(scale)
    if family == 'daro':
        steps = [round(v * 800) for v in cm]
        wanted = [(steps[0], -steps[1]), (steps[2], -steps[3])]
        found = daro_patterns(data)
    else:
        steps = [round(v * 100) for v in cm]
        wanted = [(steps[0], steps[1]), (steps[2], steps[3])]
        found = duz_patterns(data)
    close = [p for p in found if len(p) == 2 and all(abs(a - c) <= 1 and abs(b - d) <= 1
                                                     for (a, b), (c, d) in zip(p, wanted))]
    if not close:
        print('%s at 1:%g: the pattern %s is not among the line types sent: %s' % (family, scale, wanted, found))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
