# An item list written, the workspace replaced by the list read back, and
# written again: both lists are the same.
LINES;A (1,2,3),(4,5,6);;
M2ASCII first
A2MODEL first
M2ASCII second
TYPE second.asc
A2MODEL nothing
IFERROR TELL 'no such list'
