# BACKGROUND partition moves the partition items to the background,
# BACKGROUND reverse exchanges background and foreground; KILL background
# shows what the background held. BACKGROUND alone is refused.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 3;(0,2,0),(1,2,0);;
NUMERICS N
BACKGROUND partition
LAST 1
BACKGROUND partition
COUNT partition, N
TELL 'partition after BACKGROUND partition', N
KILL background
COUNT N
TELL 'items after KILL background', N
LAST 1
BACKGROUND reverse
KILL background
COUNT N
TELL 'items after BACKGROUND reverse, KILL background', N
BACKGROUND off
BACKGROUND on
BACKGROUND
