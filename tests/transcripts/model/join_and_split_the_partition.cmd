# JOIN makes the partition one group of items, SPLIT takes it apart again;
# both need the partition switched on.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 3;(0,2,0),(1,2,0);;
NUMERICS N
JOIN
SPLIT
LAST 3
JOIN
COUNT partition, N
TELL 'groups after JOIN', N
SPLIT erase
COUNT partition, N
TELL 'groups after SPLIT', N
SPLIT x
