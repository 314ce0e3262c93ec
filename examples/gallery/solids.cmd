# A solid and a pipe run with a bend, seen from the isometric corner.
MOVE (0,0,0)
SOLID;(100,0,0),(100,100,0),(0,100,0),(0,0,0),u50;
PIPES;A (200,0,0),(500,0,0),(500,300,0);;
ISOMETRIC
FIT
PREVIEW file='solids.png', width=640, height=480
