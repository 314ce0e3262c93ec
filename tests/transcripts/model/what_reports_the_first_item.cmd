# WHAT reports the first partition item into a text and a number variable,
# in either order; with no item selected it stores nothing.
NUMERICS N
N = -1
WHAT N
TELL 'nothing selected', N
LINES 1;(0,0,0),(1,0,0);;
MOVE (0,0,0)
FACES 2;(10,0,0),(10,10,0),(0,0,0),no;
LAST 1
WHAT N
TELL 'type', N
LAST 2
WHAT
STRINGS KIND
WHAT KIND, N
TELL KIND, N
WHAT N, KIND
