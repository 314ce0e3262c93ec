# Two boxes passing through each other (one with a rounded edge: an
# instance item), a text over them, seen from a fixed isometric view box:
# SHADE replaces the wire picture.
POINTS P1\P8
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,20,0)
P4 = (0,20,0)
P5 = (0,0,30)
P6 = (10,0,30)
P7 = (10,20,30)
P8 = (0,20,30)
EXTRUSION '1111', P1\P4, P5\P8, tall
FRAGMENT 1
MOVE (0,0,0)
UFO tall
FILLET round = 1, 1, 0, 1, 3, 8, r
FRAGMENT 0
MOVE (5,-10,10)
SOLID;(25,-10,10),(25,10,10),(5,10,10),(5,-10,10);u10;
LAST 1
MODIFY col=3
MOVE (0,-25,0)
ANNOTATE;c=3, occurence=all
'THROUGH'

BOX b
ISOMETRIC 1
SHADE
PREVIEW file='shade_through.png', width=640, height=480
