# FACES and SOLID ask their questions once the outline is closed: the
# extrusion of the faces, the top face, the extrusion vector of a solid.
MOVE (0,0,0)
FACES
(10,0,0),(10,10,0),(0,10,0),(0,0,0)
u5
yes
TELL 'faces built, the cursor at', C
MOVE (0,0,0)
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0)
u3
TELL 'solid built, the cursor at', C
MOVE (0,0,0)
HOLLOW;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u2;
TELL 'hollow built, the cursor at', C
