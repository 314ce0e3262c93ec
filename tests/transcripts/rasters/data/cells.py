# Prints the colours found in each pixel box x0,y0,x1,y1 (from the
# top-left, both corners inside) of a picture, most frequent first.
import sys
from collections import Counter
from PIL import Image

im = Image.open(sys.argv[1]).convert('RGB')
out = []
for arg in sys.argv[2:]:
    x0, y0, x1, y1 = (int(v) for v in arg.split(','))
    seen = Counter(im.getpixel((x, y)) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))
    out.append(' '.join(str(c) for c, _ in seen.most_common()))
print(' | '.join(out))
