# DIMENSION led by an at sign stores the end of the dimension in progress
# and starts no definition; written without its point it is a syntax error
# that takes no later line with it. The end may carry the qualifier "a."
# or A, at the sign and as the answer of the dimension dialogue.
@DIMENSION;(10,0,0)
TELL 'after the end point'
@DIMENSION
TELL 'the next line', 'keeps its blanks'
@DIMENSION;a. (20,0,0)
@DIMENSION;A (30,0,0)
TELL 'qualified ends taken'
COUNT
DIMENSION
(10,0,0)
a. (100,0,0)



no
CHECK all, l
