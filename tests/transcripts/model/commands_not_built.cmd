# A model command whose worker is not in this system answers with an error
# line and the IF-error flag; the next statement runs as usual.
LINES 1;(0,0,0),(1,0,0);;
PARTITION uid=101
MODIFY m=0
IFERROR TELL 'the statement failed'
MEASURE
NUMERICS N
COUNT N
TELL 'items', N
