# Three frame files (pictures of a red, a green and a blue cloth) are read
# by ANIMATE and shown in turn by PLAY at the lower-left corner of the
# window: a picture of the window after each shows that frame's colour.
# Frames of other colour maps keep their colours; a delay of 0.05
# seconds a frame makes each frame last that long. A range outside the
# frames read, a missing frame file and PLAY after ANIMATE free refuse.
: /usr/bin/python3 data/images.py
OVERLAY clo=1, file=c1.tif, p=(0,0,0)
PICTURE f1, (0,0,0), (19,19,0)
OVERLAY clo=1, kill
OVERLAY clo=1, file=c2.tif, p=(0,0,0)
PICTURE f2, (0,0,0), (19,19,0)
OVERLAY clo=1, kill
OVERLAY clo=1, file=c3.tif, p=(0,0,0)
PICTURE f3, (0,0,0), (19,19,0)
OVERLAY kill
ANIMATE sf=1, ef=3, w=20, h=20, p='f'
PLAY sf=1, ef=1, t=0.05
PICTURE p1.bmp
: /usr/bin/python3 data/pixels.py p1.bmp 5,-5 19,-20 20,-5
PLAY sf=2, ef=2, t=0.05
PICTURE p2.bmp
: /usr/bin/python3 data/pixels.py p2.bmp 5,-5
PLAY sf=3, ef=3, t=0.05
PICTURE p3.bmp
: /usr/bin/python3 data/pixels.py p3.bmp 5,-5
PLAY reverse, t=0.05
PICTURE p4.bmp
: /usr/bin/python3 data/pixels.py p4.bmp 5,-5
PLAY sf=3, ef=4
IFERROR TELL 'no frame 4'
ANIMATE sf=1, ef=4, w=20, h=20, p='f'
IFERROR TELL 'f4 is missing'
ANIMATE sf=1, ef=2, w=2000, h=20, p='f'
ANIMATE sf=1, ef=3, w=20, h=20, p='f'
ANIMATE free
PLAY
IFERROR TELL 'nothing to play'
