#!/usr/bin/env python3
"""  compare_pictures.py A.png B.png [--light-a] [--light-b] [--save DIFF.png]

Compares the drawings of two pictures by their structure, not their bytes:
each is cut to the box of its drawn pixels (dark on light, or light on dark
with --light-a / --light-b; a few stray pixels at the edge, a marker just
outside the drawing, do not count),
scaled to a common width, and every drawn pixel of one must lie within a
few pixels of a drawn pixel of the other, both ways. The boxes' shapes
must agree too. Prints the two coverages and
exits 0 when both reach the threshold (MATCH, default 0.9), else 1.

The comparison is kept in this one function, structural_match, so that it
can move to a shared home."""
import os
import sys

from PIL import Image, ImageChops, ImageFilter

WIDTH = 400      # common width of the compared drawings
REACH = 7        # pixels: the size of the neighbourhood a drawn pixel may be found in
SLACK = 8        # pixels a side of a box may come in by
TRIM = 0.003     # the share of drawn pixels a box may leave out on each side
THRESHOLD = float(os.environ.get('MATCH', '0.9'))


def drawn_mask(path, light):
    """The drawn pixels as a one-bit mask (255 drawn): on a dark ground any
    channel well lit (a blue line counts; a thin line that falls between
    two pixel columns lights both at about a third), on a light ground any
    channel well dark (a yellow line counts)."""
    r, g, b = Image.open(path).convert('RGB').split()
    if light:
        strongest = ImageChops.lighter(ImageChops.lighter(r, g), b)
        return strongest.point(lambda v: 255 if v > 64 else 0)
    weakest = ImageChops.darker(ImageChops.darker(r, g), b)
    return weakest.point(lambda v: 255 if v < 160 else 0)


def drawing_box(mask):
    """The box of the drawn pixels less the outermost TRIM of them on each
    side: a small marker beside the drawing does not widen it."""
    w, _ = mask.size
    xs, ys = [], []
    for i, v in enumerate(mask.getdata()):
        if v:
            xs.append(i % w)
            ys.append(i // w)
    if not xs:
        return None
    xs.sort()
    ys.sort()
    k = int(len(xs) * TRIM)
    return xs[k], ys[k], xs[-1 - k] + 1, ys[-1 - k] + 1


def compared(a, b, box_a, box_b):
    """The two drawings cut to their boxes at the common width, or None
    when the boxes differ in shape."""
    a, b = a.crop(box_a), b.crop(box_b)
    ra, rb = a.height / a.width, b.height / b.width
    if abs(ra - rb) > 0.05 * max(ra, rb):
        return None
    size = (WIDTH, max(1, round(WIDTH * ra)))
    # Thin lines survive the scaling as any touched pixel.
    return (a.resize(size, Image.BOX).point(lambda v: 255 if v > 20 else 0),
            b.resize(size, Image.BOX).point(lambda v: 255 if v > 20 else 0))


def coverages(pair):
    # The neighbourhood of the drawn pixels: a box blur touches every pixel
    # within REACH // 2 of one.
    grow = ImageFilter.BoxBlur(REACH // 2)

    def coverage(mask, other):
        drawn = mask.histogram()[255]
        near = other.filter(grow).point(lambda v: 255 if v > 0 else 0)
        missed = ImageChops.subtract(mask, near).histogram()[255]
        return 1.0 - missed / drawn if drawn else 0.0

    return coverage(pair[0], pair[1]), coverage(pair[1], pair[0])


def structural_match(a_path, b_path, light_a=False, light_b=False, save=None):
    """(coverage of A by B, coverage of B by A, message). Each side of
    either box may come in by up to SLACK pixels where that fits the other
    drawing better: a marker just outside a drawing widens its box."""
    a, b = drawn_mask(a_path, light_a), drawn_mask(b_path, light_b)
    box_a, box_b = drawing_box(a), drawing_box(b)
    if box_a is None or box_b is None:
        return 0.0, 0.0, 'nothing drawn in %s' % (a_path if box_a is None else b_path)
    boxes = list(box_a) + list(box_b)

    def score(bs):
        pair = compared(a, b, tuple(bs[:4]), tuple(bs[4:]))
        return (-1.0, -1.0) if pair is None else coverages(pair)

    best = score(boxes)
    for _ in range(2):
        for side in range(8):
            inward = 1 if side % 4 < 2 else -1
            start = boxes[side]
            for step in range(1, SLACK + 1):
                trial = boxes[:]
                trial[side] = start + inward * step
                c = score(trial)
                if min(c) > min(best):
                    best, boxes = c, trial
    if best[0] < 0:
        return 0.0, 0.0, 'the drawings differ in shape: boxes %s and %s' % (box_a, box_b)
    if save:
        pair = compared(a, b, tuple(boxes[:4]), tuple(boxes[4:]))
        Image.merge('RGB', (pair[0], pair[1], Image.new('L', pair[0].size, 0))).save(save)
    return best[0], best[1], ''


def main(argv):
    args = [x for x in argv[1:] if not x.startswith('--')]
    save = None
    if '--save' in argv:
        save = argv[argv.index('--save') + 1]
        args.remove(save)
    cov_a, cov_b, message = structural_match(args[0], args[1], '--light-a' in argv, '--light-b' in argv, save)
    if message:
        print(message)
        return 1
    print('%.3f of the first drawing lies on the second, %.3f of the second on the first' % (cov_a, cov_b))
    return 0 if min(cov_a, cov_b) >= THRESHOLD else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
