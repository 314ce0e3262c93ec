# With undo on, a bookmark after the first line: UNDO takes the second line
# away, REDO brings it back.
UNDO ON
LINES;A (0,0,0),(10,0,0);;
BOOKMARK
LINES;A (0,0,0),(0,5,0);;
UNDO
M2ASCII after_undo
TYPE after_undo.asc
REDO
M2ASCII after_redo
TYPE after_redo.asc
REDO
IFERROR TELL 'nothing more to redo'
