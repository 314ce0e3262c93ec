# HIDE and SHADE hand the window's items to the hidden-line engine; while
# one of its stages is missing the picture answers with an "(E) " line
# naming it and the IF-error flag is set.
MOVE (0,0,0)
LINES 1;(500,500,0);;
HIDE m=2, x=2, y=2
IFERROR TELL 'HIDE failed'
SHADE l=on, app=8
IFERROR TELL 'SHADE failed'
