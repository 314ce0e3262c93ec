# TIFF and JPEG pictures are written and shown again; GIF and TARGA files
# made elsewhere are shown; a damaged file gives its reader's line and one
# "(E) " line.
: rm -f pg.tif again.tif pg.jpg four.gif four.tga cut.tif
LINES;A (0,0,0),(10,5,0);;
PICTURE pg.tif
: od -An -c -N4 pg.tif
DISPLAY pg.tif
PICTURE again.tif
: cmp pg.tif again.tif && echo same tiff
PICTURE pg.jpg
: od -An -tx1 -N3 pg.jpg
REFRESH pg.jpg
: printf 'GIF89a\002\000\002\000\201\000\000\000\000\000' > four.gif
: printf '\377\377\377\377\000\000\000\000\377,\000\000' >> four.gif
: printf '\000\000\002\000\002\000\000\002\003\214\006\005' >> four.gif
: printf '\000;' >> four.gif
DISPLAY four.gif, (1,1,1)
IFERROR TELL 'the gif is not shown'
: printf '\000\000\002\000\000\000\000\000\000\000\000\000' > four.tga
: printf '\002\000\002\000\030\000\000\000\377\000\377\000' >> four.tga
: printf '\377\000\000\377\377\377' >> four.tga
DISPLAY four.tga, (2,2,2)
IFERROR TELL 'the targa is not shown'
: head -c 100 pg.tif > cut.tif
DISPLAY cut.tif
IFERROR TELL 'the cut tiff is refused'
