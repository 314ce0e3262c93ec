# A part saved as a model file and placed twice as a submodel.
LINES;A (0,0,0),(60,0,0),(60,20,0),(20,20,0),(20,60,0),(0,60,0),(0,0,0);;
CIRCLE center=(10,10,0), radius=5
SAVE gallery_part, 'an L plate'
KILL all
MOVE (0,0,0)
GET gallery_part, p
MOVE (100,0,0)
GET gallery_part, p
PLANIMETRIC
FIT
PREVIEW file='submodels.png', width=640, height=480
