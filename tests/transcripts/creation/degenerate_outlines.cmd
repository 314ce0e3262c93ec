# Outlines that define no plane build nothing: the message and the IF-error
# flag; an extrusion within the face plane gives its own message.
MOVE (0,0,0)
FACES;(10,0,0),(20,0,0),(0,0,0),no;
IFERROR TELL 'the outline failed'
MOVE (0,0,0)
LINES;(1,0,0);;
IFERROR TELL 'never shown: the line was built'
MOVE (0,0,0)
SOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);e5;
TELL 'done'
