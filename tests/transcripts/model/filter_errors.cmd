# The literal errors of the item filter: a rejected value is not stored, the
# statement goes on, and ERASE then erases nothing; type letters are option
# words only inside the value of i=, and an option word of one command is
# none in another.
LINES 1;(0,0,0),(1,0,0);;
MOVE (0,0,0)
FACES 2;(10,0,0),(10,10,0),(0,0,0),no;
NUMERICS N
N = -1
ERASE i=99
ERASE col=300
ERASE f=300
ERASE i=f, s
INDEX abcdefghijklmnopqr, f=1
COUNT kill
ERASE
COUNT N
TELL 'items left', N
ERASE i=f, i=l
COUNT N
TELL 'after ERASE i=f, i=l', N
