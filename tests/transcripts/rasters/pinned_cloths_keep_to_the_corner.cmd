# A cloth placed with typ=ras is pinned: it lies at the lower-left corner
# of the drawing area, one image pixel a screen pixel, under the line
# drawn over it; after FIT it is there still, its position following the
# window's lower-left corner. The operations refuse a pinned cloth.
: /usr/bin/python3 data/images.py
POINTS P1\P2
LINES;A (0,0,0),(300,200,0);;
FIT
OVERLAY clo=3, file=red.tif, typ=ras
PICTURE pinned.bmp
: /usr/bin/python3 data/pixels.py pinned.bmp 0,-1 39,-30 40,-1 0,-31 25,-26
RINFO clo=3, p=P1
TELL 'pinned at', P1
BRIGHTEN clo=3, p=50
IFERROR TELL 'a pinned cloth is not worked on'
FIT all
PICTURE moved.bmp
: /usr/bin/python3 data/pixels.py moved.bmp 0,-1 39,-30 40,-1
RINFO clo=3, p=P1
TELL 'after FIT at', P1
