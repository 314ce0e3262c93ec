# The deep beam and its post seen from the south: the beam runs away from
# the viewer, so FIT fills the window with its end face and the post above
# it, not with its depth.
MOVE (0,0,0)
SOLID;(20,0,0),(20,800,0),(0,800,0),(0,0,0),u20;
MOVE (0,780,20)
SOLID;(20,780,20),(20,800,20),(0,800,20),(0,780,20),u60;
SOUTH
FIT
PREVIEW file='fit_elevation.png', width=640, height=480
