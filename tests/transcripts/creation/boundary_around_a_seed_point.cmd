# FLOOD traces the closed boundary around its seed point: inside a square
# of four separate lines it is the square's four corners, one surface of
# four sides. A seed whose ray meets nothing, or one beside the square,
# finds no boundary: a message with the point, IF-error, and no item.
LINES;A (0,0,0),(10,0,0);;
LINES;A (10,0,0),(10,10,0);;
LINES;A (10,10,0),(0,10,0);;
LINES;A (0,10,0),(0,0,0);;
FLOOD (5,5,0), hatch=2
TELL 'the current point is where it was', C
CHECK all, l
FLOOD (20,5,0)
IFERROR TELL 'no area to the right of the square'
FLOOD (-5,5,0)
IFERROR TELL 'no area beside the square'
NUMERICS N
COUNT N
TELL 'items', N
