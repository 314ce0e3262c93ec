# ORDER partition moves the partition items to the end of the item list, so
# that they are drawn last and are the last items; ORDER background moves
# the background items to its front. With the partition off ORDER refuses.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 3;(0,2,0),(1,2,0);;
PARTITION uid=101
ORDER partition
LAST 1
WHAT
PARTITION uid=103
BACKGROUND partition
PARTITION uid=101
ORDER background
KILL 1
LAST 1
WHAT
KILL 1
LAST 1
WHAT
ORDER on
ORDER off
PARTITION off
ORDER
IFERROR TELL 'ORDER needs the partition'
ORDER sideways
