# The curve, ellipse, interpolation and projection statements read their
# options and build curve items through the shape layer; what they refuse
# themselves they refuse before that. UPOS gives the point at a distance
# along the first curve of PARTITION, DERIVATIVES the nearest point with
# the tangent and normal there, UVPOS the point at (u, v) of a surface.
# PROFILE without lines and CONVERT without a partition refuse; CONVERT of
# a line makes a curve item (type 26) of it.
POINTS P1\P20
NUMERICS V1
P1=(0,0,0)
P2=(10,0,0)
P3=(10,10,0)
P4=(0,10,0)
P5=(0,0,0)
BSPLINE; start=P1, end=P2, order=4
IFERROR TELL 'two points and order 4: refused'
PROFILE tolerance=0.01, erase
PROJECTION id=101, direction=(0,0,1)
CONVERT
IFERROR TELL 'no partition to convert'
MOVE (0,0,0)
LINES 1;(10,0,0);;
PARTITION r=(-1,-1,0),(20,20,0)
CONVERT
IFERROR TELL 'the line was not converted'
LAST 1
V1 = INF(1)
PROJECTION id=101, direction=(0,0,1)
TELL 'item 101 is no shape-layer curve: nothing to project'
BSPLINE; start=1, end=5, order=3
LAST 1
V1 = INF(1)
TELL 'the B-spline starts and ends at P1'
P11 = UPOS(0)
P11 = DERIVATIVES(P1)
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
LAST 1
LENGTH
TELL 'the quarter circle ends on the y axis'
P12 = UPOS(7.85398)
P12 = UPOS(8)
INTERPOLATE points=P1\P4, type=1, start=(1,0,0)
LAST 1
TELL 'the interpolated curve runs from P1 to P4'
P13 = UPOS(0)
P13 = DERIVATIVES(P4)
COUNT
TELL 'a half circle over a square surface, projected straight down'
P18=(0,0,0)
P19=(0,10,0)
MOVE (30,0,0)
LINES 1;(40,0,0);;
PARTITION r=(29,-1,-1),(41,1,1)
CONVERT
EXTRUSION entity=111, P18\P19
LAST 1
V1 = INF(1)
TELL 'the surface at (0.5, 0.5), and its frame under (33,4,-5)'
P16 = UVPOS(0.5, 0.5)
P16 = DERIVATIVES((33,4,-5))
ELLIPSE center=(35,5,3), x=(1,0,0), y=(0,1,0), maxrad=2, minrad=2, angle1=0, angle2=180
PARTITION r=(29,-1,-1),(41,11,4)
PROJECTION id=113, direction=(0,0,-1)
LAST 1
V1 = INF(1)
P15 = UPOS(0)
P15 = UPOS(3.141592)
TELL 'CURVE as a cubic B-spline of one span, then with a short end multiplicity'
P1=(0,0,0)
P2=(1,2,0)
P3=(3,2,0)
P4=(4,0,0)
NUMERICS K[2], MU[2], W[4]
K[1]=0
K[2]=1
MU[1]=4
MU[2]=4
W[1]=1
W[2]=1
W[3]=1
W[4]=1
CURVE ncpts=4, cpts=P1, deg=3, nknot=2, knots=K[1], multiplicity=MU[1], weights=W[1]
LAST 1
V1 = INF(1)
MU[2]=3
CURVE ncpts=4, cpts=P1, deg=3, nknot=2, knots=K[1], multiplicity=MU[1], weights=W[1]
IFERROR TELL 'the knots do not fit the poles: refused'
