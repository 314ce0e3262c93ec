# The curve, ellipse, interpolation and projection statements read their
# options and hand them to the shape layer. The B-spline, Bezier, NURBS
# curve and projection entries are not there yet: each says so and sets the
# IF-error flag; CSPLINE, ELLIPSE and INTERPOLATE make curve items. What
# they refuse themselves they refuse before that. PROFILE without lines and
# CONVERT without a partition refuse; CONVERT of a line makes a curve item
# (type 26) of it.
POINTS P1\P10
P1=(0,0,0)
P2=(10,0,0)
P3=(10,10,0)
P4=(0,10,0)
P5=(0,0,0)
BSPLINE; start=P1, end=P2, order=4
IFERROR TELL 'two points and order 4: refused'
BSPLINE; start=1, end=5, order=3
IFERROR TELL 'five points and order 3: no shape layer to take them'
BEZIER; start=P1, end=P3
CSPLINE; start=P1, end=P5, fragment=2, u=(1,0,0)
BEZIER; start=P4, end=P9
TELL 'a point that is not set makes nothing'
CURVE ncpts=1
CURVE ncpts=3, deg=2
CURVE ncpts=3, deg=2, nknot=2
CURVE ncpts=4, cpts=P1
CURVE ncpts=3, cpts=P2, rational=0
ELLIPSE center=(0,0,0), x=(1,0,0), y=(0,1,0), maxrad=5, minrad=5, angle1=0, angle2=90
INTERPOLATE points=P1\P4, type=1, start=(1,0,0)
COUNT
PROFILE tolerance=0.01, erase
PROJECTION id=101, direction=(0,0,1)
CONVERT
IFERROR TELL 'no partition to convert'
MOVE (0,0,0)
LINES 1;(10,0,0);;
PARTITION r=(-1,-1,0),(20,20,0)
CONVERT
IFERROR TELL 'the line was not converted'
NUMERICS V1
LAST 1
V1 = INF(1)
PROJECTION id=101, direction=(0,0,1)
TELL 'item 101 is no shape-layer curve: nothing to project'
