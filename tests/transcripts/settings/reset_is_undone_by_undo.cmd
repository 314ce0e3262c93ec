# With undo on, the model that RESET deleted comes back with UNDO.
UNDO ON
LINES;A (0,0,0),(10,0,0);;
BOOKMARK
RESET
CHECK all, l
UNDO
CHECK all, l
