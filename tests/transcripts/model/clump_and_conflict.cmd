# CLUMP groups the items whose boxes touch, CONFLICT finds the pairs whose
# boxes overlap; a region keeps the items that meet it, + those wholly in
# it, - those outside it; text lists the groups and clashes, box adds
# their boxes; partition tests the partition only.
MOVE (0,0,0)
FACES 2;(2,0,0),(2,2,0),(0,2,0),(0,0,0),no;
MOVE (1,1,0)
FACES 2;(3,1,0),(3,3,0),(1,3,0),(1,1,0),no;
MOVE (3,0,0)
FACES 2;(4,0,0),(4,1,0),(3,1,0),(3,0,0),no;
MOVE (10,10,0)
FACES 2;(11,10,0),(11,11,0),(10,11,0),(10,10,0),no;
CLUMP
CLUMP text
IFYES TELL 'grouped'
CONFLICT box, text
CLUMP b=(-1,-1,-1),(2.5,2.5,1), text
CLUMP + b=(-1,-1,-1),(2.5,2.5,1), text
CLUMP - b=(-1,-1,-1),(2.5,2.5,1), text
CLUMP s=(10.5,10.5,0), 1, text
CONFLICT s=(10.5,10.5,0), 1
IFNO TELL 'no clash'
CONFLICT highlight
LAST 2
CLUMP partition, text
ALL
CLUMP partition
IFERROR TELL 'no partition'
CLUMP r=(1,1,0), 5
POINTS P1, P4, P9
P1 = (0,0,0)
P4 = (1,1,1)
P9 = (2.5,2.5,0)
CLUMP volume=P1\P4, P9, text
CLUMP +
CLUMP viewport
IFERROR TELL 'no view box'
