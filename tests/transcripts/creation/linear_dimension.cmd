# DIMENSION between two points: "#" in a text line stands for the measured
# distance, shown when the dimension is drawn (the stored line keeps "#").
# The current point moves to the second point. An offset "w=" lays the
# dimension line beside the points with extension lines to it; coincident
# points build nothing.
STRINGS S1
DIMENSION; s=(0,0,0), e=(120,0,0), c=10, 'L = #'
'second line'

CHECK all
LAST 1
S1 = TEXT(-1)
S1 = TEXT(-2)
TELL 'cursor', C
DIMENSION; s=(0,0,0), e=(0,50,0), w=15, '#';;
DIMENSION; s=(5,5,0), e=(5,5,0), '#';;
COUNT
