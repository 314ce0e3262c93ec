# A long, low beam along y, the depth of the plan's south view, with a
# short post at its far end, seen from the isometric corner: FIT shows both
# ends.
MOVE (0,0,0)
SOLID;(20,0,0),(20,800,0),(0,800,0),(0,0,0),u20;
MOVE (0,780,20)
SOLID;(20,780,20),(20,800,20),(0,800,20),(0,780,20),u60;
ISOMETRIC
FIT
PREVIEW file='fit_deep.png', width=640, height=480
