# A plan cut to the depths 0 to 10: the line and the low text at height 5
# show, the high text at height 50 lies beyond the cut and does not.
MOVE (0,0,0)
LINES;A (0,0,0),(100,0,0),(100,60,0);;
ANNOTATE;s=(50,20,5),c=8
'LOW'

ANNOTATE;s=(50,45,50),c=8
'HIGH'

BOX (-5,-5,-5),(105,65,105)
PLANIMETRIC 0, 10
PREVIEW file='depth_limits.png', width=640, height=480
