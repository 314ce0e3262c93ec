# Curves in different planes meet only where one pierces the plane of the
# other on the curve itself: the ground circle is met by the upright
# segment that crosses its rim, not by the one through its centre; an
# upright circle meets a ground segment where the segment crosses its rim.
MOVE (10,0,-5)
LINES 1;(10,0,5);;
MOVE (5,0,-5)
LINES 1;(5,0,5);;
NUMERICS N
POINTS HIT
STRINGS IDS
LAST 2
MEET c=(0,0,0),(5,5,0),(10,0,0), l, N, HIT, IDS
TELL 'upright segments', N, IDS
TELL HIT
MOVE (0,5,0)
LINES 1;(10,5,0);;
LAST 1
MEET c=(5,0,-5),(5,5,0),(5,0,5), l, N, HIT
TELL 'upright circle', N
TELL HIT
