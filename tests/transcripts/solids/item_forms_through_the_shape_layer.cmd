# EXTRUSION, REVOLUTION and SWEEP of a curve item go through the shape
# layer: each makes one new shape item (a surface, or a body with b=on); a
# missing item is reported and nothing is made.
MOVE (0,0,0)
LINES;(10,0,0),(10,10,0),(20,10,0);;
PARTITION r=(-1,-1,-1),(21,11,1)
CONVERT
NUMERICS V1
POINTS P1\P4
P1 = (0,0,0)
P2 = (0,0,5)
P3 = (0,0,0)
P4 = (0,10,0)
EXTRUSION entity=102, P1\P2
LAST 1
V1 = INF(1)
REVOLUTION entity=102, P3, P4, 90
LAST 1
V1 = INF(1)
MOVE (0,0,0)
LINES;(0,0,30);;
PARTITION r=(-1,-1,-1),(1,1,31)
CONVERT
SWEEP entity=102, spine=106
LAST 1
V1 = INF(1)
COUNT
EXTRUSION entity=999, P1\P2
COUNT
