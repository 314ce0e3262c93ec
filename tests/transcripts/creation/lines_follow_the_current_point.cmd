# LINES on one line: a move, then drawn segments; the current point ends at
# the last point, and the next definition starts from there.
LINES;A (0,0,0),(10,0,0),(10,10,0);;
TELL 'after the first line', C
LINES;e5,n5;;
TELL 'after the relative steps', C
LINES;A (1,1,0),B (3,2,0);;
TELL 'a box in the plan view: the line ends at its corner', C
