# Lines and polylines: a zigzag, a closed square, a dashed and a thick line.
LINES;A (0,0,0),(40,30,0),(80,0,0),(120,30,0),(160,0,0);;
LINES;A (0,50,0),(60,50,0),(60,110,0),(0,110,0),(0,50,0);;
DASH 3
LINES;A (80,50,0),$(160,110,0);;
DASH 0
THICKNESS 3
LINES;A (80,110,0),(160,50,0);;
THICKNESS 1
PLANIMETRIC
FIT
PREVIEW file='lines.png', width=640, height=480
