# LINES with its data on the following lines: each line arrives at the data
# prompt, an empty line builds the line; "!" cancels a definition and puts
# the cursor back to where it began.
MOVE (0,0,0)
LINES
(2,0,0),(2,2,0)
k
(4,4,0)

TELL 'built, the cursor at', C
LINES
(9,9,9)
!
TELL 'cancelled, the cursor at', C
