# EXTRUSION joins a bottom and a top profile of point variables into a
# solid and writes its solid file; UFO loads a solid file as an instance
# item on the current fragment; BOOLEAN combines the items of fragments.
# Two boxes five apart: their intersection is null (IF-error 1, no file),
# their union is written; a fragment without items contributes nothing,
# an item that is no solid fails the statement.
POINTS P1\P16
P1 = (0,0,0)
P2 = (1,0,0)
P3 = (1,1,0)
P4 = (0,1,0)
P5 = (0,0,1)
P6 = (1,0,1)
P7 = (1,1,1)
P8 = (0,1,1)
P9 = (6,0,0)
P10 = (7,0,0)
P11 = (7,1,0)
P12 = (6,1,0)
P13 = (6,0,1)
P14 = (7,0,1)
P15 = (7,1,1)
P16 = (6,1,1)
EXTRUSION '1111', P1\P4, P5\P8, box
EXTRUSION '1111', P9\P12, P13\P16, other
FRAGMENT 1
UFO box
FRAGMENT 2
UFO other
BOOLEAN meet = 1 & 2
IFERROR TELL 'no intersection written'
BOOLEAN both = (1 | 2)
BOOLEAN alone = 1 - 5
BOOLEAN single = 1, r
FRAGMENT 4
LINES;(0,0,0),(1,1,0);;
BOOLEAN bad = 4 - 2
IFERROR TELL 'a line is no solid: nothing written'
