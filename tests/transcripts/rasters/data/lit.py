# Prints a picture's size and mode, then for each "r=N" the columns of row
# N that are not black, for each "c=N" the rows of column N, and for "same
# other.bmp" whether both pictures hold the same pixels.
import sys
from PIL import Image

im = Image.open(sys.argv[1])
print(im.size, im.mode)
rgb = im.convert('RGB')
w, h = rgb.size
args = sys.argv[2:]
while args:
    a = args.pop(0)
    if a == 'same':
        other = Image.open(args.pop(0)).convert('RGB')
        print('same' if list(other.getdata()) == list(rgb.getdata()) else 'different')
    elif a.startswith('r='):
        y = int(a[2:])
        print('row', y, [x for x in range(w) if rgb.getpixel((x, y)) != (0, 0, 0)])
    elif a.startswith('c='):
        x = int(a[2:])
        print('column', x, [y for y in range(h) if rgb.getpixel((x, y)) != (0, 0, 0)])
