# HIDE collects a solid instance through the modeller's explore walk and
# draws it, and the model keeps its one item.
POINTS P1\P8
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,10,0)
P4 = (0,10,0)
P5 = (0,0,10)
P6 = (10,0,10)
P7 = (10,10,10)
P8 = (0,10,10)
EXTRUSION '1111', P1\P4, P5\P8, hlbox
KILL all
UFO hlbox
ISOMETRIC 1
FIT
HIDE
IFERROR TELL 'never shown: HIDE draws'
COUNT
