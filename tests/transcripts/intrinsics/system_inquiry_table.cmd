# The rest of the inquiry tables of SYS: current attributes, the angle
# unit, the window limits (four values into V1..V4), the fragment and pen
# counts, the foreground's items; the point table (eye, the view's axes,
# the view box, the work plane) and its range; numbers as text.
NUMERICS V1\V4
POINTS P1\P3
STRINGS S1
PEN 7
DASH 3
V1 = SYS(1)
V1 = SYS(2)
V1 = SYS(4)
V1 = SYS(18)
V1 = SYS(19)
RADIANS
V1 = SYS(19)
DEGREES
V1 = SYS(20)
V1 = SYS(27)
V1 = SYS(29)
V1 = SYS(30)
LINES;A (0,0,0),(10,0,0);;
V1 = SYS(38)
P1 = SYS(1)
P1 = SYS(4)
P1 = SYS(6)
P1 = SYS(8)
P1 = SYS(9)
S1 = SYS(2)
S1 = SYS(27)
TELL V1, V2, V3, V4
