# MEET intersects the partition items with a figure: the number variable
# gets the count of hits, the point variable the first hit along the
# figure (an array element the hits one by one), the text variable the ids
# of the items met; a sign keeps the first or the last hit only.
MOVE (0,0,0)
LINES 1;(10,0,0);;
MOVE (0,5,0)
LINES 1;(10,5,0);;
MOVE (0,20,0)
LINES 1;(10,20,0);;
POINTS HIT, HITS[4]
NUMERICS N
STRINGS IDS
LAST 3
MEET l=(5,-1,0),(5,10,0), N, HIT, IDS
TELL N, IDS
TELL HIT
MEET + l=(5,10,0),(5,-1,0), HIT
TELL 'first from above', HIT
MEET - l=(5,10,0),(5,-1,0), HIT
TELL 'last from above', HIT
MEET l=(5,-1,0),(5,10,0), l, N
TELL 'as an unbounded line', N
MEET l=(5,-1,0),(5,10,0), HITS[2]
TELL HITS[2], HITS[3]
MEET l=(20,-1,0),(20,10,0), N, IDS
IFNO TELL 'nothing met', N, '[' IDS ']'
MEET c=(0,0,0),(5,5,0),(10,0,0), N, IDS
TELL 'half circle', N, IDS
MEET c=(0,0,0),(5,5,0),(10,0,0), l, N
TELL 'whole circle', N
MEET o=(2,-1,0),(8,-1,0),(8,6,0),(2,6,0), N
TELL 'open outline', N
MEET o=(2,-1,0),(8,-1,0),(8,6,0),(2,6,0), l, N
TELL 'closed outline', N
