# CHECK lists a curve item with all its points, however many its shape
# has: the curve through seventy points has 72 poles, and the origin
# follows them.
POINTS Q[70]
NUMERICS K
DO data/parabola_points.mac
INTERPOLATE points=Q
CHECK all
LAST 1
LENGTH
