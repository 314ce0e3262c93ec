# HATCH n gives hatch n to the items of the partition; a
# number outside 0..256 and a missing partition change nothing; UNDO
# goes back to the bookmark before HATCH 0.
NUMERICS N
UNDO ON
MOVE (0,0,0)
FACES colour=7;(10,0,0),(10,10,0),(0,0,0),no;
MOVE (0,0,0)
FACES colour=9;(10,0,0),(10,10,0),(0,0,0),no;
HATCH 5
COUNT hatch=5, N
TELL 'without a partition', N
PARTITION col=9
HATCH 5
COUNT hatch=5, N
TELL 'hatch 5', N
HATCH 257
BOOKMARK
HATCH 0
COUNT hatch=5, N
TELL 'after hatch 0', N
UNDO
COUNT hatch=5, N
TELL 'after undo', N
