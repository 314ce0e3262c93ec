# An arc written inside a LINES outline adds its points (4 segments here)
# after the outline's current point and the outline goes on from its end;
# an arc that gives no arc adds nothing.
MOVE (0,0,0)
LINES;(0,0,0),ac 4(end=(20,0,0), radius=10),(30,0,0);;
CHECK all, l
KILL all
LINES;(0,0,0),ac(end=(50,0,0), radius=10),(60,0,0);;
CHECK all, l
