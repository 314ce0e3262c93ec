# COUNT chooses items by type numbers, type letters, fragments and ranges;
# a bare value continues the option before it, and the last variable given
# receives the count.
LINES 1;(0,0,0),(1,0,0);;
LINES 1;(0,1,0),(1,1,0);;
MOVE (0,0,0)
FACES 2;(10,0,0),(10,10,0),(0,0,0),no;
LINES 3;(5,5,5),(6,6,6);;
NUMERICS N
N = -1
COUNT N
TELL 'all', N
COUNT i=3, N
TELL 'lines', N
COUNT i=f, N
TELL 'surfaces', N
COUNT i=(f, l), N
TELL 'both letters', N
COUNT f=1, 3, N
TELL 'fragments 1 and 3', N
COUNT f=2\3, N
TELL 'fragments 2 to 3', N
COUNT i=p, N
TELL 'pipes', N
COUNT i=3, f=1, N
TELL 'lines of fragment 1', N
