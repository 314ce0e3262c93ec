light line
frobnicate 3
v1 = 5; move x
wraparound 'Name?' : s1
# a comment line

none; none
