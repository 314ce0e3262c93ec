# Coordinates in parentheses may leave positions empty: an empty position
# keeps the coordinate of the current point in the first term, and of the
# point built so far after an ampersand; a lone number is no point.
POINTS P1
MOVE (1,2,3)
P1 = (10,,5)
TELL P1
P1 = (,7)
TELL P1
P1 = (,,9)
TELL P1
P1 = (,)
TELL P1
P1 = (4,5,)
TELL P1
P1 = (20,30,40) & (,,0)
TELL P1
P1 = (20,30,40) & (1,)
TELL P1
P1 = (5)
TELL P1
