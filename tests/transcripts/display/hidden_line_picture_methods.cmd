# HIDE draws a wire of lines, HIDE alg resolves a solid's faces as
# polygons, and SHADE fills the faces of a solid with a fill colour, in a
# parallel and in a perspective view; none of them sets the IF-error flag.
MOVE (0,0,0)
LINES 1;(500,500,0);;
HIDE m=2, x=2, y=2
IFERROR TELL 'never shown: HIDE draws lines'
KILL all
MOVE (0,0,0)
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;
LAST 1
MODIFY col=7
ALL
ISOMETRIC 1
HIDE alg
IFERROR TELL 'never shown: HIDE alg draws'
SHADE
IFERROR TELL 'never shown: SHADE fills the faces row by row'
PERSPECTIVE
FIT
HIDE alg, m=2
IFERROR TELL 'never shown: HIDE alg draws in a perspective view'
SHADE
IFERROR TELL 'never shown: SHADE fills the faces as polygons'
TELL 'drawn'
