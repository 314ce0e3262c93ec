# The transforms of the partition, each checked through the long listing:
# SHIFT by the vector from the current point, XROTATE and ZROTATE by an
# angle about the origin, FLIP across an axis about a centre, ENLARGE by a
# factor about a centre; the item outside the partition stays where it is.
MOVE (0,0,0)
LINES;(10,0,0);;
MOVE (0,5,0)
LINES;(0,5,10);;
LAST 1
MOVE (0,0,0)
SHIFT (1,2,3)
CHECK all, l
XROTATE 90
CHECK partition, l
ZROTATE 90
CHECK partition, l
FLIP x, (1,0,0)
CHECK partition, l
ENLARGE 2, (0,0,0)
CHECK partition, l
ENLARGE 0
CHECK all, l
