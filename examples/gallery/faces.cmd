# Faces: one plain, one filled, one hatched inside its outline.
HATCH 7 = m4, 45 (8), 135 (8)
MOVE (0,0,0)
FACES;(100,0,0),(100,100,0),(0,100,0),(0,0,0);;
MOVE (150,0,0)
FACES;(250,0,0),(250,100,0),(150,100,0),(150,0,0);;
LAST 1
MODIFY col=3
MOVE (300,0,0)
FACES;(400,0,0),(350,100,0),(300,0,0);;
LAST 1
MODIFY hatch=7
PLANIMETRIC
FIT
PREVIEW file='faces.png', width=640, height=480
