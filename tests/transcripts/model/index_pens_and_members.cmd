# INDEX adds the chosen items to a named index and takes them out again
# with a minus sign; pen= gives the index the pen its members are drawn
# over the model in, also for an index given only its pen.
MOVE (0,0,0)
LINES 1;(10,0,0);;
MOVE (0,5,0)
LINES 1;(10,5,0);;
MOVE (0,9,0)
LINES 2;(10,9,0);;
NUMERICS N
INDEX walls, f=1, pen=5
COUNT x=walls, N
TELL 'in walls', N
INDEX walls, - r=(-1,-1,0),(20,2,0)
COUNT x=walls, N
TELL 'after taking one out', N
INDEX walls, + f=2
COUNT x=walls, N
TELL 'after adding fragment 2', N
INDEX doors, pen=3
COUNT x=doors, N
TELL 'doors', N
INDEX doors, kill
