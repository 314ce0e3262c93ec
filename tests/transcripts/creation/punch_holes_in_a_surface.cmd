# PUNCH cuts a rectangle and polygons given point by point out of the
# surfaces of the working set. The surface keeps its id; each hole is a
# contour of its own after a bridge from the outer contour's last corner
# (the outline, then 4 + 2 points a hole). A rectangle that meets no item
# punches nothing. Typed over several lines the polygon is punched once it
# closes; "!" cancels it.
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
MOVE (14,2,0)
PUNCH
(18,2,0),(18,6,0)
(14,6,0),(14,2,0)
LAST 1
CHECK partition, l
MOVE (1,8,0)
PUNCH
(2,8,0)
!
TELL 'cancelled, back at its first point', C
