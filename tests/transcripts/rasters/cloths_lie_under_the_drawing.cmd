# A TIFF file placed as a cloth lies under the drawing: a picture of the
# window shows its red under the white line. BRIGHTEN halves the red,
# ROTATE turns the cloth about its corner (its corners given by RINFO),
# and after RESET no cloth is drawn. RASTER saves the cloth with the
# resolution it was read with, or the one given. Numbers out of range, unknown image
# kinds and GIF saving are refused.
: /usr/bin/python3 data/images.py
POINTS P1\P2
NUMERICS V1\V23
STRINGS S1\S2
OVERLAY clo=1, file=red.tif, p=(100,100,0)
LINES;A (90,115,0),(150,115,0);;
PICTURE under.bmp, (100,100,0), (139,129,0)
: /usr/bin/python3 data/pixels.py under.bmp 5,5 20,14 20,15
RINFO clo=1, p=P1, n=V1, s=S1
TELL 'corners', P1, P2
TELL 'pen mode scale', V1, V2, V3, 'tiff', V11, V12, V13, 'viewport 1', V14
TELL 'file', S1, S2
BRIGHTEN clo=1, p=50
PICTURE half.bmp, (100,100,0), (139,129,0)
: /usr/bin/python3 data/pixels.py half.bmp 5,5 20,14
ROTATE clo=1, a=90, p=(100,100,0)
RINFO clo=1, p=P1
TELL 'turned', P1, P2
PICTURE turned.bmp, (70,100,0), (100,140,0)
: /usr/bin/python3 data/pixels.py turned.bmp 5,5 25,30 28,2
PICTURE left.bmp, (101,100,0), (139,129,0)
: /usr/bin/python3 data/pixels.py left.bmp colours
RASTER clo=1, file=copy.tif
: /usr/bin/python3 data/pixels.py copy.tif dpi
RASTER clo=1, file=fine.tif, res=600,600
: /usr/bin/python3 data/pixels.py fine.tif dpi
RASTER clo=1, file=copy.gif
IFERROR TELL 'no GIF is written'
OVERLAY clo=17, file=red.tif
OVERLAY clo=2, file=red.bmp
IFERROR TELL 'a BMP is no cloth'
OVERLAY clo=1, file=red.tif
IFERROR TELL 'cloth 1 is there already'
BRIGHTEN p=50
RESET
SHOW
PICTURE empty.bmp, (70,100,0), (100,140,0)
: /usr/bin/python3 data/pixels.py empty.bmp colours
RINFO clo=1, n=V1
IFERROR TELL 'no cloth after RESET'
