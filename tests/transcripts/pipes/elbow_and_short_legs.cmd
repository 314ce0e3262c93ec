# Two legs at right angles meet in a bend whose tangent points lie 150 (the
# default bend radius) from the corner: a pipe, a bend and a pipe. Legs of
# 100 are too short for that bend: the problem is listed under its label,
# the IF-error flag is 3, and the legs are built without a bend.
NUMERICS V1
KILL all
PIPES;A (0,0,0),(1000,0,0),(1000,1000,0);;
COUNT i=p, V1
TELL 'pipe items', V1
KILL all
PIPES;A (0,0,0),(100,0,0),(100,100,0);;
IFERROR TELL 'the route had problems'
COUNT i=p, V1
TELL 'pipe items', V1
