# Reads a picture of a pipe lying across the window (its axis along the
# rows) and counts the columns in its middle half whose lit pixels do not
# form one unbroken run from one silhouette to the other: a shaded pipe is
# filled all the way across, lines of another colour drawn along it leave
# dark gaps.
import sys
from PIL import Image

im = Image.open(sys.argv[1]).convert('L')
w, h = im.size
px = im.load()
columns = [x for x in range(w) if any(px[x, y] > 40 for y in range(h))]
gaps = 0
lo, hi = columns[0], columns[-1]
for x in range(lo + (hi - lo) // 4, hi - (hi - lo) // 4):
    lit = [y for y in range(h) if px[x, y] > 40]
    if lit and lit[-1] - lit[0] + 1 != len(lit):
        gaps += 1
print('columns across', hi - lo + 1 > w // 2)
print('columns with gaps', gaps)
