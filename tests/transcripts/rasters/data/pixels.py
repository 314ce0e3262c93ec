# Prints the size of a picture file and the colours of the pixels named
# as x,y (from the top-left; negative counts from the right or bottom),
# or with "colours" the set of its colours, with "dpi" its resolution.
import sys
from PIL import Image

im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
if sys.argv[2:] == ['dpi']:
    print(tuple(round(v) for v in im.info.get('dpi', (0, 0))))
elif sys.argv[2:] == ['colours']:
    print(sorted(set(im.getdata())))
else:
    out = [str(im.size)]
    for arg in sys.argv[2:]:
        x, y = (int(v) for v in arg.split(','))
        out.append(str(im.getpixel((x % w, y % h))))
    print(' '.join(out))
