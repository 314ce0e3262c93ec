# GDIMENSION builds a generic dimension between the elements of existing
# items once the kind has the references it needs: a distance between two
# lines, a fixing constraint on one. Too few references are refused with
# the input line; a value out of range stops the statement.
LINES;A (0,0,0),(10,0,0);;
LINES;A (0,5,0),(10,5,0);;
GDIMENSION typ=1, r1=101,1, r2=102,1, pos=(5,2,0), 'distance #'
GDIMENSION typ=9, r1=101,1
CHECK all
GDIMENSION typ=11, r1=101,1, r2=102,1, r3=101,1
IFERROR TELL 'kind 11 needs four references'
GDIMENSION typ=20, r1=101,1
GDIMENSION typ=1, r1=101,1, r2=102,1, jus=Q
NUMERICS N
COUNT N
TELL 'items', N
