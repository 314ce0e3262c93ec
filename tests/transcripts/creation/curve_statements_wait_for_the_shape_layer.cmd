# The curve, ellipse, interpolation, profile, projection and convert
# statements read their options and hand them to the shape layer, which is
# not there yet: each says so and sets the IF-error flag. What they refuse
# themselves they refuse before that.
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
PROFILE tolerance=0.01, erase
PROJECTION id=101, direction=(0,0,1)
CONVERT
IFERROR TELL 'no partition to convert'
MOVE (0,0,0)
LINES 1;(10,0,0);;
PARTITION r=(-1,-1,0),(20,20,0)
CONVERT
IFERROR TELL 'the line waits for the shape layer too'
PROJECTION id=101, direction=(0,0,1)
TELL 'item 101 is no shape-layer curve: nothing to project'
