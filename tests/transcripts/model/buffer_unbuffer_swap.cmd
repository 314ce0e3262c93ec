# BUFFER parks items out of the workspace, UNBUFFER brings them back, SWAP
# exchanges the workspace and the buffer, BUFFER reset removes the parked
# items for good.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 2;(0,2,0),(1,2,0);;
NUMERICS N
BUFFER f=2
COUNT N
TELL 'after BUFFER f=2', N
UNBUFFER
COUNT N
TELL 'after UNBUFFER', N
BUFFER f=1
SWAP
COUNT N
TELL 'after SWAP', N
SWAP
COUNT N
TELL 'after SWAP again', N
BUFFER f=2, append
COUNT N
TELL 'after BUFFER f=2, append', N
BUFFER reset
UNBUFFER
COUNT N
TELL 'after BUFFER reset', N
UNBUFFER partition
