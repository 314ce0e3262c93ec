# RASTER on renders a model area into one image larger than the window:
# the window moves over the area a tile (the drawing area's size) at a
# time. At 2 pixels a model unit the 600 x 400 area gives 1200 x 800
# pixels in four tiles, the lines where the scale puts them and the
# diagonal unbroken across the seams (column 1023, row 37). type=2 dithers
# to one bit, type=3 keeps the pixels that are not black; the window is
# as before afterwards. With hidden the tiles are drawn off-screen and the
# image is the same. An area past 16384 pixels is refused.
POINTS P1\P2
LINES;A (100,0,0),(100,400,0);;
LINES;A (0,300,0),(600,300,0);;
LINES;A (0,0,0),(600,400,0);;
LINES;A (550,0,0),(550,400,0);;
FIT
PICTURE before.bmp
P1 = (0,0,0)
P2 = (600,400,0)
RASTER on, file=big.tif, s=2, p=P1\P2
: /usr/bin/python3 data/lit.py big.tif r=100 c=50 c=1022 c=1023 r=36 r=37
RASTER on, hidden, file=hidden.tif, s=2, p=P1\P2
: /usr/bin/python3 data/lit.py hidden.tif same big.tif
RASTER on, file=dithered.tif, s=0.5, type=2, p=P1\P2
: /usr/bin/python3 data/lit.py dithered.tif c=20 r=50
RASTER on, file=mask.tif, type=3, p=P1\P2
: /usr/bin/python3 data/lit.py mask.tif c=20 r=100
PICTURE after.bmp
: /usr/bin/python3 data/lit.py after.bmp same before.bmp
RASTER on, file=huge.tif, s=100, p=P1\P2
IFERROR TELL 'too large'
