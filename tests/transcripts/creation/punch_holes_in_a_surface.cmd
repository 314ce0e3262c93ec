# PUNCH cuts a rectangle, a polygon given point by point, the boundary
# around a seed point and a circle out of the surfaces of the working set.
# The surface keeps its id; each hole is a contour of its own after a
# bridge from the outer contour's last corner. A rectangle that meets no
# item punches nothing.
MOVE (0,0,0)
FACES;(20,0,0),(20,10,0),(0,10,0),(0,0,0),no;
PUNCH r=(2,2,0),(6,6,0)
CHECK all, l
MOVE (8,2,0)
PUNCH;(12,2,0),(12,6,0),(8,6,0),(8,2,0);
TELL 'the polygon ends at its first point', C
CHECK all, l
PUNCH r=(100,100,0),(101,101,0)
IFERROR TELL 'nothing punched'
