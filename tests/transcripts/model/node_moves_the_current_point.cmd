# NODE works on the first partition item, whose nodes are its defining
# points numbered from 1: ? lists them, pn moves the current point to the
# nearest node (and stores its number in a variable that follows), P(n)
# moves to node n, P0 or any other name to the item's reference point, and
# t n stores the current point into P<n> (t name into a point variable).
# A name that is no variable goes to the reference point too.
# A node the item lacks is an error; P3 and "?" with more are refused.
NUMERICS N
POINTS PT, P5
LINES 1;(0,0,0),(4,0,0),(4,3,0);;
NODE ?
IFERROR TELL 'no partition yet'
LAST 1
NODE ?
MOVE (3.9,0.2,0)
NODE pn, N
TELL 'nearest node', N
NODE P(3), t5
TELL P5(X), P5(Y), P5(Z)
NODE P0, t PT
TELL PT(X), PT(Y), PT(Z)
NODE P(2), tPT
TELL PT(X), PT(Y), PT(Z)
NODE P(9)
IFERROR TELL 'no node 9'
NODE P(3), somename, t PT
TELL PT(X), PT(Y), PT(Z)
NODE P3
NODE ?, P1
