# CHECK and QCHECK list all items, the partition, the background or a named
# index, in the short or the long form; x=? lists the named indexes; a
# missing index fails with the IF-error flag.
FRAGMENT 1
LINES;(0,0,0),(10,0,0);;
MOVE (20,0,0)
FACES 2;(30,0,0),(30,10,0),(20,0,0),no;
LAST 1
INDEX rooms, i=f
QCHECK
CHECK partition
CHECK all, l
CHECK x=rooms
CHECK x=?
CHECK background
CHECK x=nothing
IFERROR TELL 'no such index'
CHECK off
