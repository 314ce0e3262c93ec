# A component ("<" model file ">") is placed where the route has got to,
# its x axis along the route; with a point after it, the route goes on
# from the component's out point (numbered point o=) towards that point.
# Without a point the component sits at the route's end; a component
# needs the name of its model file.
POINTS P1\P2
NUMERICS V1
P1 = (0,0,0)
P2 = (300,0,0)
LINES;A (0,-80,0),(0,80,0),(300,80,0),(300,-80,0),(0,-80,0);;
SAVE valve;
KILL all
PIPES;A (0,0,0),(1000,0,0),<valve, i=1, o=2>(2000,0,0);;
COUNT i=p, V1
TELL 'pipe items', V1
CHECK all, l
KILL all
PIPES;A (0,0,0),(0,1000,0),<valve>;;
CHECK all, l
KILL all
PIPES;A (0,0,0),(500,0,0),<valve>(1000,0,0);;
COUNT i=p, V1
TELL 'a component without reference points keeps the route in line', V1
PIPES;A (0,0,0),<>;;
IFERROR TELL 'no component without a file name'
# A fitting whose out point is not on its x axis beyond its in point is
# reported when the route goes on from it.
KILL all
P2 = (300,50,0)
LINES;A (0,-80,0),(0,80,0),(300,80,0),(300,-80,0),(0,-80,0);;
SAVE askew;
KILL all
PIPES;A (0,0,0),(1000,0,0),<askew, i=1, o=2>(2000,0,0);;
