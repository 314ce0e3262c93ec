# The option words of MEET and LOCALMEET: l and v exclude each other, a=
# belongs to LOCALMEET only, a sign with include is refused with an empty
# error line, a missing figure point is a syntax error; include leaves the
# items met as the partition; without a partition nothing is met.
MOVE (0,0,0)
LINES 1;(10,0,0);;
MOVE (0,5,0)
LINES 1;(10,5,0);;
MOVE (0,20,0)
LINES 1;(10,20,0);;
NUMERICS N
MEET l=(5,-1,0),(5,10,0), N
IFERROR TELL 'no partition'
LAST 3
MEET l=(5,-1,0),(5,10,0), l, v
MEET l=(5,-1,0)
MEET l=(5,-1,0),(5,10,0), a=5
MEET + l=(5,-1,0),(5,10,0), include
LOCALMEET l=(5,-1,0),(5,30,0), a=6, N
TELL 'within 6', N
LOCALMEET l=(5,-1,0),(5,30,0), a=3, N
TELL 'within 3', N
LOCALMEET l=(5,-1,0),(5,30,0), N
TELL 'no limit', N
MEET l=(5,-1,0),(5,10,0), highlight, N
TELL 'highlighted', N
MEET l=(5,-1,0),(5,10,0), include
COUNT partition, N
TELL 'partition after include', N
