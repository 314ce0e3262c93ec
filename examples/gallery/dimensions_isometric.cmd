# Dimensions in the ISOMETRIC view. Two made in the plan first (a width
# below the plate and a height left of it) belong to the plan alone and do
# not show here. Then, made in the ISOMETRIC view, one of each kind: along
# x with arrowheads, along y with the "bo" marks, along the slanted edge
# with the "tm" ticks, and along an arc (its angle). Made in a turned view
# the straight ones lie on their edges, their texts along the lines as the
# window shows them; the arc's text lies in the arc's own plane, every
# character of it.
PLANIMETRIC
LINES;A (0,0,0),(100,0,0),(100,50,0),(60,80,0),(0,80,0),r;;
ARC start=(30,80,0), middle=(21.2132,58.7868,0), end=(0,50,0)
DIMENSION;s=(0,0,0),e=(100,0,0),w=-12,c=4
'#'

DIMENSION;s=(0,0,0),e=(0,80,0),w=12,c=4,ar1=bo,ar2=bo
'#'

ISOMETRIC
DIMENSION;s=(0,0,0),e=(100,0,0),w=-12,c=4
'#'

DIMENSION;s=(100,0,0),e=(100,50,0),w=-12,c=4,ar1=bo,ar2=bo
'#'

DIMENSION;s=(100,50,0),e=(60,80,0),w=-8,c=4,ar1=tm,ar2=tm
'#'

DIMENSION;e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)),c=4
'#'

BOX (-30,-30,-10),(130,100,10)
ISOMETRIC
PREVIEW file='dimensions_isometric.png', width=640, height=480
