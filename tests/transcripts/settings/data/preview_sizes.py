# Reads the BMP previews of preview_sizes.cmd: each file's kind, mode and
# size; the smaller one against the window's picture averaged by PIL's box
# filter (the largest channel difference), the larger one against it
# enlarged pixel for pixel, and the colours of the stretched one.
import sys
from PIL import Image, ImageChops

same = Image.open('same.bmp')
for name in sys.argv[1:]:
    im = Image.open(name)
    line = [name, im.format, im.mode, '%dx%d' % im.size]
    rgb = im.convert('RGB')
    if name == 'half.bmp':
        expected = same.convert('RGB').resize(im.size, Image.BOX)
        line.append('box-diff %d' % max(b[1] for b in ImageChops.difference(rgb, expected).getextrema()))
    elif name == 'double.bmp':
        expected = same.convert('RGB').resize(im.size, Image.NEAREST)
        line.append('copy-diff %d' % max(b[1] for b in ImageChops.difference(rgb, expected).getextrema()))
    else:
        line.append('colours %d' % len(rgb.getcolors(1 << 20)))
    print(' '.join(line))
