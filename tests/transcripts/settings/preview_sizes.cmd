# PREVIEW into BMP files: a 24-bit bitmap file of the window's picture at
# the size asked; half the size is the picture averaged over each 2 x 2
# block, twice the size each pixel made a 2 x 2 block, and a size wider
# but lower than the window the picture stretched, still holding the line.
LINES;A (0,0,0),(300,300,0);;
PREVIEW file='same.bmp'
PREVIEW file='half.bmp', width=512, height=384
PREVIEW file='double.bmp', width=2048, height=1536
PREVIEW file='mixed.bmp', width=2000, height=50
: /usr/bin/python3 data/preview_sizes.py same.bmp half.bmp double.bmp mixed.bmp
