# ZONE tests a point against the outline of a point range (numbered points
# or elements of a point array): -1 outside, 0 on, 1 inside, with the
# distance from the outline's plane; the answer goes to a variable or an
# array element. Without a range it needs a partition.
NUMERICS V1\V3, A[4]
POINTS P1\P5
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,10,0)
P4 = (0,10,0)
P5 = (5,5,0)
ZONE P5, P1\P4, V1, V2
TELL 'inside', V1, V2
ZONE (20,5,3), P1\4, A[2], V3
TELL 'outside', A[2], V3
ZONE (10,5,0), P1\P4
POINTS Q[3]
Q[1] = (0,0,0)
Q[2] = (4,0,0)
Q[3] = (0,4,0)
ZONE (1,1,0), Q[1\3], A[1]
TELL 'inside the elements of Q', A[1]
ZONE (1,1,1)
IFERROR TELL 'no partition to test against'
