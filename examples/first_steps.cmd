# First steps with the command language: declarations, assignments and
# their echo, expressions, built-in functions, points and conditional lines.
NUMERICS V1\V3, RADIUS, AREA
STRINGS NAME
POINTS CENTRE, CORNER
RADIUS = 2.5
AREA = PI * RADIUS ** 2
NAME = 'circle'
TELL 'The area of the', NAME, 'is', AREA
V1 = (1, 2, 3)
TELL 'V1 to V3:', V1\V3, 'and their largest', MAX(V1\V3)
MOVE (0, 0, 7)
CENTRE = (10, 20)
CORNER = CENTRE & E5 & N5
TELL 'From', CENTRE, 'to', CORNER, ':', DIST(CENTRE, CORNER), 'at', ANG(CENTRE, CORNER), 'degrees'
TELL 'Rounded:', NINT(AREA), FMT(AREA, 2), UPP(NAME)
IF AREA > 10 & < 50 : TELL 'The area lies between 10 and 50'
IF DIST(CENTRE, CORNER) < 1 : TELL 'never shown'
V2 = 1/0
FOR V1 = 1, 3; TELL 'Loop turn', V1, 'of 3'; NEXT V1
# Geometry: a line of three points from a move, a square face and a solid
# extruded 5 up from the same square; each definition starts at the
# current point, which follows the last point given.
MOVE (0, 0, 0)
LINES;A (0,0,0),(10,0,0),(10,10,0);;
TELL 'The line ends at', C
MOVE (0, 0, 0)
FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0),u5;
TELL 'The solid was extruded to', C
# Model commands: count items by type, pick the face at a typed point and
# lift it by 1, then find where a line across the ground meets the last
# three items: the line and the base of the solid, no longer the face.
NUMERICS COUNTED, MET
POINTS HIT
STRINGS IDS
COUNT COUNTED
TELL 'Items in the model:', COUNTED
COUNT COUNTED, i=f
TELL 'Faces:', COUNTED
SELECT (5, 5, 0), f
WHAT
SHIFT U1
LAST 3
MEET l=(5, -5, 0), (5, 15, 0), MET, HIT, IDS
TELL 'A line across the ground meets', MET, 'times, first at', HIT, 'items', IDS
# A picture of what was built: seen from the isometric corner, fitted to
# the items, written as a PNG file into the working folder.
ISOMETRIC
FIT
PREVIEW file='first_steps.png', width=800, height=600
