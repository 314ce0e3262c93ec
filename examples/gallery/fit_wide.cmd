# A long, low beam along x with a short post at its far end, seen from the
# isometric corner: FIT shows both ends.
MOVE (0,0,0)
SOLID;(800,0,0),(800,20,0),(0,20,0),(0,0,0),u20;
MOVE (780,0,20)
SOLID;(800,0,20),(800,20,20),(780,20,20),(780,0,20),u60;
ISOMETRIC
FIT
PREVIEW file='fit_wide.png', width=640, height=480
