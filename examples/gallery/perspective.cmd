# The same solid and pipe seen in perspective.
MOVE (0,0,0)
SOLID;(100,0,0),(100,100,0),(0,100,0),(0,0,0),u50;
PIPES;A (200,0,0),(500,0,0),(500,300,0);;
ISOMETRIC
PERSPECTIVE
FIT
PREVIEW file='perspective.png', width=640, height=480
