# Writes the pictures the raster transcripts place: red.tif of 40 x 30
# pixels at 300 dots an inch and three frames' pictures of 20 x 20, red,
# green and blue.
from PIL import Image

Image.new('RGB', (40, 30), (255, 0, 0)).save('red.tif', dpi=(300, 300))
for n, colour in enumerate([(255, 0, 0), (0, 255, 0), (0, 0, 255)], 1):
    Image.new('RGB', (20, 20), colour).save('c%d.tif' % n)
