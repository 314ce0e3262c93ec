# A plate 80 x 60 x 8 with a round hole punched through it, seen from the
# isometric corner: the plate's outline and the hole's wall, no slit.
MOVE (0,0,0)
SOLID;(80,0,0),(80,60,0),(0,60,0),(0,0,0);u8;
PUNCH c=(50,15,0),5
ISOMETRIC 1
FIT
PREVIEW file='punched_plate.png', width=640, height=480
