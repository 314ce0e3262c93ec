# DIMENSION led by an at sign stores the end of the dimension in progress
# and starts no definition; written without its point it is a syntax error
# that takes no later line with it.
@DIMENSION;(10,0,0)
TELL 'after the end point'
@DIMENSION
TELL 'the next line', 'keeps its blanks'
COUNT
