# A tall column with a marker plate at its foot, seen from the isometric
# corner: FIT shows all of it, foot to top, centred in the window.
MOVE (0,0,0)
SOLID;(20,0,0),(20,20,0),(0,20,0),(0,0,0),u600;
MOVE (0,0,0)
FACES;(80,0,0),(80,80,0),(0,80,0),(0,0,0);;
ISOMETRIC
FIT
PREVIEW file='fit_tall.png', width=640, height=480
