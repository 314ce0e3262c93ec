# A page shown from its second row has the bolt's line at the top (its
# field M8x40 in pen 3's green in the first row of cells), and from its
# third column everything two cells to the left. FIELD still counts the
# file's own rows and columns. With viewports off a FIT redraws the page
# in place of the model: the picture stays the same. With viewports on a
# page is drawn in each viewport from its own corner: viewport 2's
# picture shows the field where the first row of cells lies. The page is
# in the window's picture as soon as it is shown, and a line made while it
# is shown does not draw over it.
STRINGS S1
NUMERICS V1\V4
TYPE data/fields.txt, page, 2, 1
PREVIEW file='shown.bmp'
: /usr/bin/python3 data/cells.py shown.bmp 36,2,65,14 36,15,65,27
PICTURE top.bmp
: /usr/bin/python3 data/cells.py top.bmp 36,2,65,14 36,15,65,27
LINES;(-10000,-10000,0),(10000,10000,0);;
PICTURE crossed.bmp
: /usr/bin/python3 data/lit.py crossed.bmp same top.bmp
FIT
PICTURE fitted.bmp
: /usr/bin/python3 data/lit.py fitted.bmp same top.bmp
TYPE data/fields.txt, page, 1, 3
PICTURE left.bmp
: /usr/bin/python3 data/cells.py left.bmp 24,15,53,27 54,15,65,27
FIELD 2, 8, S1, V1
TELL 'field', S1, V1, V2, V3, V4
TYPE data/fields.txt, page, 40, 1
PICTURE past.bmp
: /usr/bin/python3 data/cells.py past.bmp 0,2,200,14
RESET
SET windows=on
WINDOW 2, s=0.5,1,0,0.5, 'Side'
TYPE data/fields.txt, page
PICTURE side.bmp
: /usr/bin/python3 data/lit.py side.bmp
: /usr/bin/python3 data/cells.py side.bmp 36,15,65,27
RESET
SET windows=off
