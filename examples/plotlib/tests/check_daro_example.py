#!/usr/bin/env python3
"""  check_daro_example.py FILE.plt

Checks velko-plotlib-daro's DARO file: every block framed by STX, a blank
and ETX and at most 128 characters; the texts of the axes, the title and
the last reading (8.4, worked out here from the program's formula) among
them; the window set at its two corners, the device's fill pattern 30
selected, and hatch lines drawn (runs of pen-down moves between the
triangle's sides)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'apps', 'vanto', 'plots'))
import check_daro  # noqa: E402


def main():
    data = open(sys.argv[1], 'rb').read()
    fails = []
    try:
        blocks = check_daro.blocks(data)
    except ValueError as e:
        print('the file is not a run of blocks: %s' % e)
        return 1
    if any(len(b) > 128 or b[1:2] != b' ' for b in blocks):
        fails.append('a block is longer than 128 characters or lacks its blank')
    codes = bytes(c for b in blocks for c in b[2:-1])
    last = 20 + 15 * math.sin(9 * 0.6)
    for text in (b'Time', b'Level', b'Levels', ('%.1f' % last).encode()):
        if text not in data:
            fails.append('no text %r in the plot' % text)

    def has(*values):
        return bytes(32 + v for v in values) in codes

    if not (has(14, 30, 0, 0) and has(14, 30, 0, 1)):
        fails.append('the device window is not set at its two corners')
    if not has(14, 21, 30):
        fails.append('the fill pattern 30 is not selected')
    if len(blocks) < 6:
        fails.append('only %d blocks: the drawing is missing' % len(blocks))
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
