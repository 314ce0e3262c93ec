# FRAGMENT n makes n the fragment of new items; a fragment out of range
# prints its range and changes nothing. FRAGMENT alone or with "?" prints
# the fragments in use, FRAGMENT with a text variable stores them quietly; a
# number variable cannot take them. ADVANCE steps through the partition.
NUMERICS N
FRAGMENT 7
LINES;(0,0,0),(1,0,0);;
FRAGMENT 300
LINES;(0,1,0),(1,1,0);;
COUNT f=7, N
TELL 'items in fragment 7', N
FRAGMENT 2
LINES;(0,2,0),(1,2,0);;
FRAGMENT 3
LINES;(0,3,0),(1,3,0);;
STRINGS USED
FRAGMENT
FRAGMENT ?, USED
FRAGMENT USED
TELL 'stored:', USED
FRAGMENT ?, N
PARTITION + 7
ADVANCE
COUNT partition, N
TELL 'left in the partition after ADVANCE', N
