# ARC and CIRCLE build one item from their options: a chord longer than
# the diameter is refused and builds nothing; a chord equal to it gives a
# half circle; a centre with an angle turns clockwise with orientation=c
# and leaves the cursor at the end; a fillet between two legs adds the
# straight pieces up to its tangent points; a circle by centre and radius
# lies in the plane of the view; collinear points are refused.
NUMERICS V1
MOVE (0,0,0)
ARC start=(0,0,0), end=(20,0,0), radius=5
IFERROR TELL 'refused: no arc'
COUNT i=c, V1
ARC start=(0,0,0), end=(10,0,0), radius=5
COUNT i=c, V1
TELL 'arcs', V1
ARC center=(0,0,0), start=(5,0,0), angle=90, orientation=c
TELL 'the cursor at the end', C
ARC tangent=(10,0,0), (10,10,0), radius=2
TELL 'the cursor after the fillet', C
CIRCLE center=(1,1,0), radius=3
ARC start=(0,0,0), middle=(1,1,0), end=(2,2,0)
IFERROR TELL 'collinear: refused'
ARC angle=0.05, center=(0,0,0)
CHECK all, l
