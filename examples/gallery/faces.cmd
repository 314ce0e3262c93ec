# Faces: filled in their colour, one hatched inside its outline.
MOVE (0,0,0)
FACES;(100,0,0),(100,100,0),(0,100,0),(0,0,0),no;
PARTITION on
MOVE (150,0,0)
FACES;(250,0,0),(250,100,0),(150,100,0),(150,0,0),no;
MODIFY col=3, hatch=1
PARTITION off
PLANIMETRIC
FIT
PREVIEW file='faces.png', width=640, height=480
