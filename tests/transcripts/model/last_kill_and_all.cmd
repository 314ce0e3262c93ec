# LAST takes the last items into the partition, KILL kills the last items,
# the partition or all, a negative count kills nothing, ALL empties the
# partition; PACK switches partitions back on.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 3;(0,2,0),(1,2,0);;
LINES 4;(0,3,0),(1,3,0);;
LINES 5;(0,4,0),(1,4,0);;
NUMERICS N
LAST 2
COUNT partition, N
TELL 'last 2 in the partition', N
KILL
COUNT N
TELL 'after KILL', N
KILL 2
COUNT N
TELL 'after KILL 2', N
KILL -1
COUNT N
TELL 'after KILL -1', N
LAST 0
COUNT partition, N
TELL 'after LAST 0', N
LAST 1
ALL
COUNT partition, N
TELL 'after ALL', N
LAST
KILL partition
COUNT N
TELL 'after KILL partition', N
KILL all
COUNT N
TELL 'after KILL all', N
KILL fast
LINES 6;(0,5,0),(1,5,0);;
PARTITION off
WHAT N
PACK
LAST 1
WHAT N
TELL 'after PACK, LAST 1', N
PACK on
PACK off
PACK partition
PACK x
