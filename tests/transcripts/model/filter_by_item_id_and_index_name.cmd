# uid= chooses the one item of that id, x= the members of a named index
# (INDEX's own name is the index it builds, not a criterion); they combine
# with the other criteria; uid= belongs to PARTITION alone.
NUMERICS N
LINES;(0,0,0),(1,0,0);;
FRAGMENT 3
LINES;(0,1,0),(1,1,0);;
MOVE (0,0,0)
FACES 3;(10,0,0),(10,10,0),(0,0,0),no;
PARTITION uid=102
COUNT partition, N
TELL 'partition of item 102', N
WHAT N
INDEX PAIR, f=3
COUNT x=PAIR, N
TELL 'members of PAIR', N
COUNT x=PAIR, i=3, N
TELL 'lines of PAIR', N
PARTITION x=PAIR
COUNT partition, N
TELL 'partition from PAIR', N
COUNT x=NOSUCH, N
TELL 'members of NOSUCH', N
COUNT uid=999, N
