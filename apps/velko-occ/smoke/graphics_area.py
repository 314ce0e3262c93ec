"""  graphics_area.py SHOT.png FRAME_WIDTH

The box of the model drawn in the main window's graphics area, read from a
screen shot of the whole screen: the graphics area is the black rectangle
under the toolbar across the frame's width (its widest black run of rows
along the frame's left edge); the model's box is that of its lit pixels.
Prints: area x0 y0 width height, then box x0 y0 x1 y1 (none when nothing
is drawn)."""
import sys

from PIL import Image


def area_and_box(path, frame_width):
    im = Image.open(path).convert('RGB')
    px = im.load()
    width = min(frame_width, im.width)
    best, start = (0, 0), None
    for y in range(im.height + 1):
        black = y < im.height and px[3, y] == (0, 0, 0)
        if black and start is None:
            start = y
        elif not black and start is not None:
            if y - start > best[1] - best[0]:
                best = (start, y)
            start = None
    top, bottom = best
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(2, width - 2):
            r, g, b = px[x, y]
            if max(r, g, b) > 64:
                xs.append(x)
                ys.append(y)
    box = (min(xs), min(ys) - top, max(xs), max(ys) - top) if xs else None
    return (0, top, width, bottom - top), box


if __name__ == '__main__':
    area, box = area_and_box(sys.argv[1], int(sys.argv[2]))
    print('area %d %d %d %d' % area)
    print('box none' if box is None else 'box %d %d %d %d' % box)
