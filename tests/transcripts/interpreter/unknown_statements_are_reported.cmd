draw line
v1 = 5; move x
# a comment line

none; none
