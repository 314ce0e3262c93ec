# Hatch gaps in model units (positive) and in paper units (negative): the
# model-unit hatch of the small face and the large face are spaced alike
# in the model, so the small face shows few lines; the paper-unit hatch
# keeps the same spacing on the page whatever the face's size.
HATCH 7 = m4, 45 (10)
HATCH 8 = m5, 135 (-3)
HATCH 9 = m2, 0 (4), 90 (4)
MOVE (0,0,0)
FACES;(200,0,0),(200,200,0),(0,200,0),(0,0,0);;
LAST 1
MODIFY hatch=7
MOVE (250,0,0)
FACES;(300,0,0),(300,50,0),(250,50,0),(250,0,0);;
LAST 1
MODIFY hatch=7
MOVE (250,100,0)
FACES;(300,100,0),(300,200,0),(250,200,0),(250,100,0);;
LAST 1
MODIFY hatch=8
MOVE (350,0,0)
FACES;(450,0,0),(400,200,0),(350,0,0);;
LAST 1
MODIFY hatch=9
PLANIMETRIC
FIT
PREVIEW file='hatches.png', width=640, height=480
