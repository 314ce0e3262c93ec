# Dimensions of each kind in the plan: linear along x and along y with
# their lines offset and extension lines back to the points, one along a
# slanted edge with ticks, and one along an arc (its angle), with arrowheads
# inside and outside.
LINES;A (0,0,0),(100,0,0),(100,50,0),(60,80,0),(0,80,0),r;;
ARC start=(30,80,0), middle=(21.2132,58.7868,0), end=(0,50,0)
DIMENSION;s=(0,0,0),e=(100,0,0),w=-12,c=4
'#'

DIMENSION;s=(100,0,0),e=(100,50,0),w=-12,c=4,ar1=bo,ar2=bo
'#'

DIMENSION;s=(100,50,0),e=(60,80,0),w=-8,c=4,ar1=tm,ar2=tm
'#'

DIMENSION;e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)),c=4
'#'

BOX (-30,-30,-10),(130,100,10)
PLANIMETRIC
PREVIEW file='dimensions_plan.png', width=640, height=480
