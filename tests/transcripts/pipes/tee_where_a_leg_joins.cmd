# A third leg that joins a straight run at one point makes a tee: the run
# goes through whole, the branch stops at the run's surface, and the tee
# sits on the run. A branch on the side of a run does the same.
NUMERICS V1
KILL all
PIPES;A (0,0,0),(500,0,0),A (1000,0,0),(500,0,0),A (500,500,0),(500,0,0);;
COUNT i=p, V1
TELL 'pipe items', V1
CHECK all, l
KILL all
PIPES;A (0,0,0),(1000,0,0),A (400,0,0),(400,0,300);;
COUNT i=p, V1
TELL 'pipe items', V1
