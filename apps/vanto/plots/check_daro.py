#!/usr/bin/env python3
"""  check_daro.py FILE hard|soft [PICTURE.png]

Decodes a DARO plot file (blocks of code characters framed by STX, a blank
and ETX; a line end may follow each block) of velko-occ's dump: a line of
10 by 5 cm and a circle of radius 2 cm about its middle, at 800 steps per
cm, and the text "AB" of check_hpgl2.py's second file above them. The first
block must be the fixed opening block and the last the end block; the line
must be one drawn delta run of 8000 by 4000 steps; the circle a device
circle (hard) or chords (soft); the text strokes; a pen slot defined for
every turret position, within the model's limits. With a picture name the
decoded drawing is also drawn there, to be looked at."""
import math
import sys

S = 800  # steps per cm
OPENING = bytes.fromhex('0220212020212 77e282a2822252823202824222320202d2825222321202d282621232e2421292103'
                        .replace(' ', ''))
END = bytes.fromhex('022021212a38242128 2003'.replace(' ', ''))
DELTA = [[19, 43, 47, 31, 46, 42, 18], [51, 23, 59, 35, 58, 22, 50], [55, 63, 27, 39, 26, 62, 54],
         [29, 33, 37, None, 38, 34, 30], [53, 61, 25, 36, 24, 60, 52], [49, 21, 57, 32, 56, 20, 48],
         [17, 41, 45, 28, 44, 40, 16]]
OPCODE = {DELTA[r][c]: (c - 3, r - 3) for r in range(7) for c in range(7) if DELTA[r][c] is not None}


def blocks(data):
    out, i = [], 0
    while i < len(data):
        if data[i] in (10, 13):
            i += 1
            continue
        if data[i] != 2:
            raise ValueError('a block does not start with STX at %d' % i)
        j = data.index(3, i)
        out.append(data[i:j + 1])
        i = j + 1
    return out


class Reader:
    def __init__(self, codes):
        self.codes, self.i = codes, 0

    def more(self):
        return self.i < len(self.codes)

    def code(self):
        v = self.codes[self.i]
        self.i += 1
        return v

    def number(self, k):
        v = 0
        for _ in range(k):
            v = v * 95 + self.code()
        return v

    def delta_after(self, op):
        lx, ly = OPCODE[op]
        dx = self.number(abs(lx)) * (-1 if lx < 0 else 1)
        dy = self.number(abs(ly)) * (-1 if ly < 0 else 1)
        return dx, dy

    def delta(self):
        return self.delta_after(self.code())

    def group(self):
        sign = self.code() - 20
        hx, hy = self.number(2), self.number(2)
        self.code()
        lx, ly = self.number(2), self.number(2)
        return (-1 if sign & 1 else 1) * (hx * 4096 + lx), (-1 if sign & 2 else 1) * (hy * 4096 + ly)


def decode(data):
    bl = blocks(data)
    st = {'blocks': bl, 'segments': [], 'circles': [], 'texts': 0, 'slots': []}
    x = y = 0
    down = False
    codes = [b - 32 for blk in bl[1:-1] for b in blk[2:-1]]
    r = Reader(codes)
    while r.more():
        c = r.code()
        if c == 1:
            r.number(3)
            x = y = 0  # a new segment starts at the new origin
        elif c in (2, 3):
            down = c == 2
        elif c in (4, 9):
            r.code()
        elif c == 11:
            k = r.code()
            if k == 0:
                k = r.code()
                if k == 8 or k == 9:
                    r.code(), r.code(), r.code()
                elif k == 5:  # a pen slot: 11 slot a 11 (b div 16) (b mod 16)
                    slot = [r.code() for _ in range(6)]
                    st['slots'].append((slot[1], slot[2], slot[4] * 16 + slot[5]))
            elif k == 8:
                r.code()
            elif k == 5:
                kind = r.code()
                for _ in range(3 if kind == 14 else 4):
                    r.delta()
        elif c == 12:
            direction = r.code()
            ox, oy = r.group() if direction >= 8 else r.delta()
            if direction in (5, 13):
                st['circles'].append((x + ox, y + oy, math.hypot(ox, oy)))
            else:
                ex, ey = r.group() if direction >= 8 else r.delta()
                x, y = x + ox + ex, y + oy + ey
        elif c == 13:
            n = r.code()
            if n >= 2:
                for _ in range((n + 1) // 2):
                    r.delta()
        elif c == 14:
            k = r.code()
            if k == 18:
                r.code(), r.code(), r.code()
            elif k == 27:
                r.code()
            elif k == 32:
                r.number(3)
        elif c == 5:
            n = r.code()
            r.i += n
            st['texts'] += 1
        elif c == 6:
            r.delta()
        elif c in OPCODE:
            dx, dy = r.delta_after(c)
            if down:
                st['segments'].append(((x, y), (x + dx, y + dy)))
            x, y = x + dx, y + dy
        else:
            raise ValueError('unknown code %d at %d' % (c, r.i - 1))
    return st


def main():
    data = open(sys.argv[1], 'rb').read()
    circles = sys.argv[2]
    st = decode(data)
    fails = []
    if st['blocks'][0] != OPENING:
        fails.append('the first block is not the opening block: %s' % st['blocks'][0].hex())
    if st['blocks'][-1] != END:
        fails.append('the last block is not the end block: %s' % st['blocks'][-1].hex())
    # The pen slots of every turret position: slot numbers repeat every five,
    # a model 1043 holds acceleration 1 and speed 35 at most.
    slots = st["slots"]
    if not slots or any(s != i % 5 or a > 1 or b > 35 for i, (s, a, b) in enumerate(slots, 1)):
        fails.append('the pen slots are not defined position by position: %s' % slots)
    if any(len(b) > 128 for b in st['blocks']):
        fails.append('a block is longer than 128 characters')
    segs = st['segments']
    # The drawn line may come as several deltas in one direction: join them.
    line = None
    for i, (a, _) in enumerate(segs):
        end, j = a, i
        while j < len(segs) and segs[j][0] == end:
            end = segs[j][1]
            if end[0] - a[0] == 10 * S and end[1] - a[1] == 5 * S:
                line = a
                break
            j += 1
        if line:
            break
    if line is None:
        fails.append('no drawn run of 10 by 5 cm (%d segments)' % len(segs))
        print('\n'.join(fails))
        return 1
    centre = (line[0] + 5 * S, line[1] + 2.5 * S)
    if circles == 'hard':
        if not any(abs(r - 2 * S) <= 1 and math.dist((cx, cy), centre) <= 1 for cx, cy, r in st['circles']):
            fails.append('no device circle of 1600 steps about the line\'s middle: %s' % st['circles'])
    else:
        on = [s for s in segs if all(abs(math.dist(p, centre) - 2 * S) <= 3 for p in s)]
        if len(on) < 8:
            fails.append('only %d chords lie on the circle' % len(on))
    text = [s for s in segs if all(p[1] > line[1] + 5.5 * S and line[0] < p[0] < line[0] + 5 * S for p in s)]
    if len(text) < 6:
        fails.append('only %d strokes where the text is' % len(text))
    if len(sys.argv) > 3:
        draw(sys.argv[3], segs, st['circles'])
    if fails:
        print('\n'.join(fails))
        return 1
    return 0


def draw(png, segs, circles):
    from PIL import Image, ImageDraw
    pts = [p for s in segs for p in s] + [(cx + dx * r, cy + dy * r) for cx, cy, r in circles
                                          for dx, dy in ((1, 1), (-1, -1))]
    x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
    x1, y1 = max(p[0] for p in pts), max(p[1] for p in pts)
    k = 700 / max(1, x1 - x0, y1 - y0)
    img = Image.new('L', (int((x1 - x0) * k) + 21, int((y1 - y0) * k) + 21), 255)
    d = ImageDraw.Draw(img)

    def at(p):
        return 10 + (p[0] - x0) * k, 10 + (y1 - p[1]) * k

    for a, b in segs:
        d.line([at(a), at(b)], fill=0)
    for cx, cy, r in circles:
        (ax, ay), (bx, by) = at((cx - r, cy + r)), at((cx + r, cy - r))
        d.ellipse([ax, ay, bx, by], outline=0)
    img.save(png)


if __name__ == '__main__':
    sys.exit(main())
