# The forms of the pick statements: signs, type lists in their order, the
# letters that "any" takes away, type numbers out of range, words of
# another statement, SELECT all and off, and a pick with no point in the
# text-only mode, where no click can answer and it says so; a number variable
# that opens the type list gives the type number.
LINES 1;(0,0,0),(10,0,0);;
MOVE (20,0,0)
FACES 2;(30,0,0),(30,10,0),(20,0,0),no;
SELECT (25,3,0), f, s
WHAT
SELECT + (5,0,0), 3
QCHECK partition
SELECT - (25,3,0), 1
QCHECK partition
SELECT (5,0,0), f, any
WHAT
SELECT (5,0,0), any, f
SELECT (5,0,0), 30
IFERROR TELL 'bad type number'
INCLUDE (5,0,0), xbv
SELECT (5,0,0), l, tolerance
NEAREST (5,0,0), l, tolerance
WHAT
SELECT all
QCHECK partition
SELECT off
WHAT
SELECT off, l
SELECT - l
IFERROR TELL 'no point input'
SELECT
POINTS Q
SELECT (8,0.5,0), v, Q
MOVE Q
TELL C
NUMERICS WANTED
WANTED = 40
SELECT WANTED
