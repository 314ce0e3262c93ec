#!/usr/bin/env python3
"""  check_graph.py FILE.plt PICTURE.png

Checks velko-plotlib-graph's HP-GL/2 file and hp2xx's picture of its first
page: the file labels the title, the axis titles and the last reading of
the data (18.7, worked out here from the program's formula) and ends with
the cutter's page end; in the picture a horizontal and a vertical axis
meet at their left and lower ends, the data line lies between them, and
the title's strokes lie above the vertical axis."""
import math
import sys

from PIL import Image


def longest_runs(px, w, h, horizontal):
    """(length, line, start) of the longest dark run of each row or column."""
    best = []
    outer, inner = (h, w) if horizontal else (w, h)
    for o in range(outer):
        run = length = start = 0
        for i in range(inner):
            dark = (px[i, o] if horizontal else px[o, i]) < 128
            run = run + 1 if dark else 0
            if run > length:
                length, start = run, i - run + 1
        best.append((length, o, start))
    return best


def main():
    data = open(sys.argv[1], 'rb').read()
    fails = []
    last = 12 + 9 * math.sin(11 * 0.55) + 11 * 0.8
    for label in (b'Readings of the year', b'Month', b'Reading', ('%.1f' % last).encode()):
        if b'LB' + label not in data:
            fails.append('no label %r in the file' % label)
    if data.count(b'PG;') != 2 or not data.rstrip().endswith(b'PG;'):
        fails.append('the file does not hold two pages ending with the page end')
    if b'EC1' not in data:
        fails.append('no cutter instruction before the page end')
    img = Image.open(sys.argv[2]).convert('L')
    w, h = img.size
    px = img.load()
    rows = longest_runs(px, w, h, True)
    cols = longest_runs(px, w, h, False)
    x_axis = max(rows)
    y_axis = max(cols)
    if x_axis[0] < 0.5 * w:
        fails.append('no horizontal axis: the longest row run is %d of %d pixels' % (x_axis[0], w))
    if y_axis[0] < 0.25 * h:
        fails.append('no vertical axis: the longest column run is %d of %d pixels' % (y_axis[0], h))
    if fails:
        print('\n'.join(fails))
        return 1
    ax_row, ax_left = x_axis[1], x_axis[2]
    ay_col, ay_top = y_axis[1], y_axis[2]
    ay_bottom = ay_top + y_axis[0] - 1
    if abs(ax_left - ay_col) > 3 or abs(ay_bottom - ax_row) > 3:
        fails.append('the axes do not meet at their ends: x axis from (%d, %d), y axis to (%d, %d)'
                     % (ax_left, ax_row, ay_col, ay_bottom))
    inside = sum(1 for y in range(ay_top, ax_row - 3) for x in range(ay_col + 4, ax_left + x_axis[0])
                 if px[x, y] < 128)
    if inside < 200:
        fails.append('only %d dark pixels between the axes: no data line' % inside)
    title = sum(1 for y in range(0, ay_top - 2) for x in range(w) if px[x, y] < 128)
    if title < 50:
        fails.append('only %d dark pixels above the vertical axis: no title' % title)
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
