# Reads a shaded picture: the colours that fill at least 1000 pixels (the
# black background apart; the smoothed pixels along the edges of a part
# that fills the window come to a few hundred of a colour) and whether
# each is a shade of the given colour (red, green and blue 0..255: the same
# colour times one factor, within rounding), and whether grey or white
# pixels (edges in the white pen, smoothed against the black background)
# are drawn.
import sys
from PIL import Image

im = Image.open(sys.argv[1]).convert('RGB')
base = [int(v) for v in sys.argv[2:5]]
counts = {}
for p in im.getdata():
    counts[p] = counts.get(p, 0) + 1
grey = sum(n for c, n in counts.items() if c[0] == c[1] == c[2] and c[0] >= 100)
fills = sorted(c for c, n in counts.items() if n >= 1000 and not c[0] == c[1] == c[2])


def shade_of(c):
    k = max(range(3), key=lambda i: base[i])
    f = c[k] / base[k]
    return 0.3 < f <= 1.0 and all(abs(c[i] - f * base[i]) <= 3 for i in range(3))


print('fill colours', len(fills))
print('all shades of', base, 'yes' if fills and all(shade_of(c) for c in fills) else 'no')
print('white edges', 'yes' if grey >= 200 else 'no')
