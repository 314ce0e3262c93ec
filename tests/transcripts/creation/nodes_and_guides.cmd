# GNODE and GUIDE build one item each from their options and put the
# current point back where it was; a bad option value gives the setter's
# message and the item is built anyway.
NUMERICS N
MOVE (1,2,3)
GNODE vector=(5,6,7), ch='x', m=9
GNODE
COUNT N
TELL 'node points', N, 'the cursor at', C
GUIDE vector=(1,1,0), direction=(1,3,0), $=2, thickness=3
GUIDE m=300;
COUNT N
TELL 'with the guide lines', N, 'the cursor at', C
GNODE vector=(0,0,0), fragment=999
COUNT N
TELL 'one more node', N
