# Words of an outline that are not points: "t" stores the current point
# into a point variable, "p=" prints its trace, an arc without options and
# the digitising words get no click in the text-only mode and add nothing,
# an arc with options adds its points; side-pen lists follow the points of
# faces and solids.
POINTS Q1, P5
MOVE (0,0,0)
LINES;(1,0,0),t Q1,(2,0,0),t5,p='pts.dat',(3,0,0);;
TELL 'stored', Q1, P5
LINES;(4,0,0),t9;;
LINES;(5,0,0),c8,qj,(6,0,0);;
LINES;ac 12(center=(6,6,0), $angle=90, orientation=a),(7,0,0);;
TELL 'the line went on to', C
NUMERICS N
MOVE (0,0,0)
FACES;(10,0,0)(m2,2*$3),(10,10,0)(m4$),(0,10,0)($2m3),(0,0,0),u5(a),no;
COUNT i=f, N
TELL 'bottom and side faces', N
