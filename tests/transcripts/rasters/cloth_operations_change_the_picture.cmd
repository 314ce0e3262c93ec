# The operations on a cloth, each seen in RINFO's corners or in a picture
# of the window: SCALE stretches the pixels, CALIBRATE by a factor and by
# control points of a pure scale changes the placement, collinear control
# points are refused, RSHIFT moves, TRIM cuts to a rectangle or clears
# it, RCOPY pastes an area of one cloth into another, DITHER and RFILTERS
# make a one-bit image and filter it, RFIT fits the window to the cloths;
# SMOOTH passes; SQUAREUP stretches a scanned sheet to its known sides
# and refuses factors off by more than a fifth; BRUSH without a window
# to paint in is refused.
: /usr/bin/python3 data/images.py
POINTS P1\P8
OVERLAY clo=1, file=red.tif, p=(100,100,0)
SCALE clo=1, x=2, y=1
RINFO clo=1, p=P1
TELL 'stretched', P1, P2
CALIBRATE clo=1, f=0.5
RINFO clo=1, p=P1
TELL 'calibrated by a factor', P1, P2
P1 = (100,100,0)
P2 = (120,100,0)
P3 = (120,115,0)
P4 = (100,115,0)
P5 = (100,100,0)
P6 = (140,100,0)
P7 = (140,130,0)
P8 = (100,130,0)
CALIBRATE clo=1, p=P1\P4, m=P5\P8
RINFO clo=1, p=P1
TELL 'calibrated by points', P1, P2
P5 = (100,100,0)
P6 = (105,100,0)
P7 = (110,100,0)
P8 = (130,100,0)
P1 = (100,100,0)
P2 = (110,105,0)
P3 = (120,100,0)
P4 = (150,103,0)
CALIBRATE clo=1, p=P5\P8, m=P1\P4
IFERROR TELL 'collinear points refused'
RSHIFT clo=1, p=(200,100,0)
RINFO clo=1, p=P1
TELL 'moved', P1, P2
P1 = (210,110,0)
P2 = (230,120,0)
TRIM clo=1, p=P1\P2
RINFO clo=1, p=P1
TELL 'trimmed', P1, P2
P2 = (215,120,0)
TRIM clo=1, p=P1\P2, off
PICTURE trim.bmp, (210,110,0), (229,119,0)
: /usr/bin/python3 data/pixels.py trim.bmp 2,5 10,5
OVERLAY clo=2, file=c2.tif, p=(300,100,0)
P1 = (300,110,0)
P2 = (305,115,0)
RCOPY clo=2,1, p=P1\P2, j=(300,110,0),(220,110,0)
PICTURE copied.bmp, (210,110,0), (229,119,0)
: /usr/bin/python3 data/pixels.py copied.bmp 12,7 18,7
DITHER clo=2
PICTURE dithered.bmp, (300,100,0), (319,119,0)
: /usr/bin/python3 data/pixels.py dithered.bmp colours
RFILTERS clo=2, type=1, s=3
RFIT
RINFO clo=2, p=P1
TELL 'cloth 2', P1, P2
SMOOTH clo=1, p=2
OVERLAY clo=3, file=red.tif, p=(100,300,0)
P1 = (100,300,0)
P2 = (136,300,0)
P3 = (136,330,0)
SQUAREUP clo=3, p=P1\P3, lx=40, ly=30, r=0.0254, s=1
RINFO clo=3, p=P1
TELL 'squared up', P1, P2
P1 = (100,300,0)
P2 = (136,300,0)
P3 = (136,330,0)
SQUAREUP clo=3, p=P1\P3, lx=80, ly=30, r=0.0254, s=1
BRUSH clo=1
