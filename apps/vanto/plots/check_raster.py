#!/usr/bin/env python3
"""  check_raster.py make IMAGE.tif
     check_raster.py rtl|daro PLOTFILE IMAGE.tif [PICTURE.png]

make writes the test picture: a one-bit TIFF of 240 by 160 pixels at 300
dpi, white, with a black ring, a black bar along its top and a black
triangle in its lower left corner.

rtl decodes the HP RTL raster of an HP-GL/2 plot file (one grey plane,
rows unencoded, run-length, PackBits or delta row) and daro the raster
blocks of a DARO plot file (instruction 42 per row, then literal spans
and runs of colour numbers: 1 white, 2 black). The decoded picture must be
the image (a DARO raster resampled to the paper: the image sampled): same size, and every pixel the same, but for the dither's
threshold-0 dots the RTL writer leaves in black areas (one place of each
16 by 16 cell).
With a picture name the decoded raster is written there, to be looked at."""
import sys

from PIL import Image, ImageDraw

W, H = 240, 160


def make(name):
    im = Image.new('1', (W, H), 1)
    d = ImageDraw.Draw(im)
    d.ellipse((70, 20, 190, 140), outline=0, width=10)
    d.rectangle((0, 0, W - 1, 7), fill=0)
    d.polygon([(0, H - 1), (0, H - 60), (60, H - 1)], fill=0)
    im.save(name, dpi=(300, 300))


def rtl_rows(data):
    start = data.find(b'\x1b%1A')
    if start < 0:
        raise ValueError('no RTL start in the file')
    i, method, width, rows, seed = start + 4, 0, 0, [], b''
    while i < len(data):
        if data[i] != 0x1b:
            i += 1
            continue
        j = i + 1
        while j < len(data) and not (0x40 <= data[j] <= 0x5a):
            j += 1
        head, letter = data[i + 1:j], chr(data[j])
        i = j + 1
        if head == b'*r' and letter == 'C':
            break
        if head.startswith(b'*r') and letter == 'S':
            width = int(head[2:])
            continue
        if not head.startswith(b'*b'):
            continue
        # Parameters may chain: "*b2m6W".
        body = head[2:].decode('latin-1')
        if letter not in 'WV':
            continue
        parts, num = [], ''
        for ch in body:
            if ch.isdigit() or ch == '-':
                num += ch
            else:
                parts.append((num, ch))
                num = ''
        for value, ch in parts:
            if ch == 'm':
                method = int(value)
        n = int(num)
        payload, i = data[i:i + n], i + n
        row = bytearray()
        if method == 0:
            row = bytearray(payload)
        elif method == 1:
            for k in range(0, len(payload) - 1, 2):
                row += bytes([payload[k + 1]]) * (payload[k] + 1)
        elif method == 2:
            k = 0
            while k < len(payload):
                c = payload[k]
                if c < 128:
                    row += payload[k + 1:k + 2 + c]
                    k += c + 2
                elif c > 128:
                    row += bytes([payload[k + 1]]) * (257 - c)
                    k += 2
                else:
                    k += 1
        elif method == 3:
            row = bytearray(seed)
            k, pos = 0, 0
            while k < len(payload):
                c = payload[k]
                count, offset = (c >> 5) + 1, c & 31
                k += 1
                if offset == 31:
                    while payload[k] == 255:
                        offset += 255
                        k += 1
                    offset += payload[k]
                    k += 1
                pos += offset
                for b in payload[k:k + count]:
                    if pos >= len(row):
                        row.append(0)
                    row[pos] = b
                    pos += 1
                k += count
        bytes_per_row = (width + 7) // 8
        row = bytes(row[:bytes_per_row]).ljust(bytes_per_row, b'\0')
        seed = row
        rows.append(row)
    ink = [[(r[x // 8] >> (7 - x % 8)) & 1 for x in range(width)] for r in rows]
    return width, ink


def daro_rows(data):
    codes, i = [], 0
    while i < len(data):
        if data[i] == 2:
            j = data.index(3, i)
            codes += [b - 32 for b in data[i + 2:j]]
            i = j + 1
        else:
            i += 1
    sys.path.insert(0, __file__.rsplit('/', 1)[0])
    from check_daro import Reader
    rows, r, width = [], Reader(codes), 0
    while r.more():
        if not (r.codes[r.i] == 14 and r.i + 1 < len(r.codes) and r.codes[r.i + 1] == 42):
            r.i += 1
            continue
        r.i += 2
        r.delta()
        if r.codes[r.i] == 38:
            r.i += 2
        else:
            r.delta()
        if r.code() != 2:
            raise ValueError('a raster row without two digits a value')
        _, width = r.delta()
        values = []
        while len(values) < width:
            if r.code() != 14 or r.code() != 43:
                raise ValueError('a raster row ends early')
            m = r.code()
            form = r.code()
            if form == 0:
                for _ in range((m - 1) // 2):
                    values.append(r.number(2))
            else:
                length = r.number(form)
                values += [r.number(2)] * length
        rows.append([1 if v == 2 else 0 for v in values[:width]])
    return width, rows


def main():
    if sys.argv[1] == 'make':
        make(sys.argv[2])
        return 0
    kind, plot, source = sys.argv[1:4]
    data = open(plot, 'rb').read()
    width, ink = rtl_rows(data) if kind == 'rtl' else daro_rows(data)
    if ink:
        pic = Image.new('1', (width, len(ink)), 1)
        pic.putdata([0 if v else 1 for row in ink for v in row])
        if len(sys.argv) > 4:
            pic.convert('L').resize((width * 3, len(ink) * 3), Image.NEAREST).save(sys.argv[4])
    want = Image.open(source).convert('1')
    if kind == 'daro' and (width, len(ink)) != want.size and ink:
        # Resampled to the paper: every decoded pixel is the source pixel
        # it was sampled from, but for the odd one where the rounding of
        # the factor moves a sample by one.
        px = want.load()
        height = len(ink)
        wrong = sum(1 for y in range(height) for x in range(width)
                    if ink[y][x] != (px[x * W // width, y * H // height] == 0))
        if wrong * 200 > width * height:
            print('daro: %d of %d resampled pixels differ from the image' % (wrong, width * height))
            return 1
        return 0
    if (width, len(ink)) != want.size:
        print('%s: the decoded raster is %d by %d, the image %d by %d' % (kind, width, len(ink), *want.size))
        return 1
    px = want.load()
    extra = sum(1 for y in range(H) for x in range(W) if ink[y][x] and px[x, y] != 0)
    missing = {(x, y) for y in range(H) for x in range(W) if not ink[y][x] and px[x, y] == 0}
    # The dither's 0 entry sits at one place of every 16 by 16 cell.
    lattice = {(x % 16, y % 16) for x, y in missing}
    if extra or (kind == 'daro' and missing) or len(lattice) > 1:
        print('%s: %d pixels inked that are white, %d black pixels left out at %d places of the 16 by 16 cell'
              % (kind, extra, len(missing), len(lattice)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
