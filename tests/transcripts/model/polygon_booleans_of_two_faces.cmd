# POLYGON combines two overlapping faces, given by their ids as numbers or
# number variables: the union (|), the difference (-) and the intersection
# (&) replace them by the faces of the result. The same face twice and an
# id that names no item are refused with the IF-error flag.
MOVE (0,0,0)
FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;
MOVE (5,5,0)
FACES;(15,5,0),(15,15,0),(5,15,0),(5,5,0),no;
POLYGON 101 | 102
CHECK all, l
MOVE (5,5,0)
FACES;(15,5,0),(15,15,0),(5,15,0),(5,5,0),no;
NUMERICS FIRST
FIRST = 103
POLYGON FIRST - 104
CHECK all, l
MOVE (0,0,0)
FACES;(3,0,0),(3,3,0),(0,3,0),(0,0,0),no;
POLYGON 105 & 106
CHECK all, l
POLYGON 107 & 107
IFERROR TELL 'the same face twice'
POLYGON 107 | 999
POLYGON 107 + 3
