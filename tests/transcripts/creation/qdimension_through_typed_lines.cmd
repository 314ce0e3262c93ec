# QDIMENSION asks for the start, the end, the text lines (an empty line ends
# them) and whether the text is placed right: "no" prints the reposition
# line and asks again, "yes" builds the dimension. "!" at any step cancels.
STRINGS S1
QDIMENSION
(0,0,0)
(50,0,0)
'length #'
'second'

no
yes
COUNT
LAST 1
S1 = TEXT(-1)
S1 = TEXT(-2)
TELL 'cursor', C
QDIMENSION
(1,1,0)
!
COUNT
