# The numbered points a model file carries are shown when it is placed:
# with "p" all of them, with a numbered point that one, and always by
# UPDATE; each moves with the placement (the current point is the end of
# the line, (10,0,0)) and sets its point variable. ETCH with "p" shows the
# plot's reference points: the corners 1..4 and the centre 5.
POINTS P1\P5
P1 = (1,2,3)
P2 = (4,5,6)
LINES;A (0,0,0),(10,0,0);;
SAVE points;
KILL all
P1 = (0,0,0)
P2 = (0,0,0)
GET points
TELL 'GET alone', P1
GET points, p
TELL 'GET p', P1, P2
P1 = (0,0,0)
P2 = (0,0,0)
GET points, P2, x=2
TELL 'GET P2 x=2', P1, P2
P1 = (0,0,0)
UPDATE points
TELL 'UPDATE', P1, P2
ETCH data/square, p
TELL 'ETCH p', P3, P5
