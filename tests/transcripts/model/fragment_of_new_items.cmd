# FRAGMENT n makes n the fragment of new items; a fragment out of range
# prints its range and changes nothing; the list of fragments in use is not
# available yet. ADVANCE steps through the partition.
NUMERICS N
FRAGMENT 7
LINES;(0,0,0),(1,0,0);;
FRAGMENT 300
LINES;(0,1,0),(1,1,0);;
COUNT f=7, N
TELL 'items in fragment 7', N
FRAGMENT ?
FRAGMENT ?, N
PARTITION + 7
ADVANCE
COUNT partition, N
TELL 'left in the partition after ADVANCE', N
