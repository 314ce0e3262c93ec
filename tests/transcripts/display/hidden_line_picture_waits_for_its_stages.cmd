# HIDE draws a wire of lines; a stage not built yet (the polygon method of
# HIDE) answers with an "(E) " line naming it and the IF-error flag is set.
MOVE (0,0,0)
LINES 1;(500,500,0);;
HIDE m=2, x=2, y=2
IFERROR TELL 'never shown: HIDE draws lines'
KILL all
MOVE (0,0,0)
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;
HIDE alg
IFERROR TELL 'HIDE alg failed'
