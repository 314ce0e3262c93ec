# PICTURE writes the page as a raster or BMP file; DISPLAY and REFRESH show
# it back, so a picture taken again after showing it has the same bytes.
# Missing, damaged and unknown kinds of picture files change nothing (a
# PICTURE of a kind it does not write says so in an "(E) " line). A
# cameo of the size asked for is saved at the page corner as a BMP file.
: rm -f pg.ras again.ras pg.bmp again.bmp bad.ras pg.gif part.ras cm.bmp far.bmp
LINES;A (0,0,0),(10,5,0);;
PICTURE pg
: od -An -tx1 -N16 pg.ras
DISPLAY pg
PICTURE again
: cmp pg.ras again.ras && echo same raster
PICTURE pg.bmp
REFRESH pg.bmp
PICTURE again.bmp
: cmp pg.bmp again.bmp && echo same bitmap
PICTURE part, (0,0,0), (2,1,1)
DISPLAY part, (5,5,5)
DISPLAY nothing
IFERROR TELL 'missing picture'
: printf 'not a picture' > bad.ras
DISPLAY bad
PICTURE pg.gif
IFFILE pg.gif; TELL 'a gif was written'
CAMEO w=20, h=16
CAMEO cm, viewport
: od -An -tu4 -j18 -N8 cm.bmp
CAMEO far, (900000,900000,900000)
IFERROR TELL 'cameo outside the page'
IFFILE far.bmp; TELL 'a cameo outside was written'
