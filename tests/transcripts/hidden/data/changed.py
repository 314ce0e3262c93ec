# Compares two pictures of a shaded item: whether they differ, and whether
# the colours of the second (those filling at least 2000 pixels, the black
# background apart) are all shades of the given colour (0..255 each).
import sys
from PIL import Image

a = Image.open(sys.argv[1]).convert('RGB')
b = Image.open(sys.argv[2]).convert('RGB')
base = [int(v) for v in sys.argv[3:6]]
counts = {}
for p in b.getdata():
    counts[p] = counts.get(p, 0) + 1
fills = [c for c, n in counts.items() if n >= 2000 and c != (0, 0, 0)]


def shade_of(c):
    k = max(range(3), key=lambda i: base[i])
    f = c[k] / base[k]
    return 0.1 < f <= 1.0 and all(abs(c[i] - f * base[i]) <= 3 for i in range(3))


print('changed', 'yes' if list(a.getdata()) != list(b.getdata()) else 'no')
print('shades of', base, 'yes' if fills and all(shade_of(c) for c in fills) else 'no')
print('more than one shade', 'yes' if len(fills) > 1 else 'no')
