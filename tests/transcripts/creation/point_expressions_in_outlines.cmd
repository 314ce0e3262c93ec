# The points of an outline take every point expression form: steps along
# the axis letters (E N U W S D), coordinates with empty positions that keep
# those of the point before, a coordinate set along an axis (E(v), E(P3)),
# polar steps (t@a), a step towards another point (t@P1-P3), the nearest
# point variable (PN, its name into a text variable), terms joined by "&",
# "%" d (the point at distance d from the current point), C (the current
# point), a slope step (E@a: tan a times the distance from the current
# point). A slope at a right angle is refused; "%" needs its number.
POINTS P1\P9
STRINGS S1
P1 = (10,0,0)
P3 = (10,10,0)
MOVE (0,0,0)
LINES;A (0,0,0),E10,N5,(,,2),E(3),E(P3),S5@90,W2@P1-P3,PN S1,P3&U1,(20,10,1)%5;;
CHECK all, l
TELL 'nearest:', S1
KILL all
LINES;A (1,1,0),E@90;;
LINES;A (1,1,0),E1%;;
LINES;A (1,1,0),N1,C,N3&E@45;;
CHECK all, l
