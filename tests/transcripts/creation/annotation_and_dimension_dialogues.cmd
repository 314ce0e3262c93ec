# ANNOTATE and DIMENSION typed alone ask their settings one question at a
# time; an empty answer keeps the setting. A justification that is none is
# refused and asked again; a yes-or-no question takes only y or n. The annotation takes text lines until an empty
# one; the dimension is built when no further settings are wanted, or after
# its text lines. "!" cancels a dialogue.
STRINGS S1
ANNOTATE
(5,5,0)
30
7

XY
LT
y
n

'hello'
'world'

COUNT
LAST 1
S1 = TEXT(-1)
S1 = TEXT(-2)
S1 = TEXT(2)
DIMENSION
(0,0,0)
(0,40,0)
1,5


n
COUNT
DIMENSION
(0,0,0)
(30,0,0)



y
(15,10,0)




n
y
'D=#'

COUNT
LAST 1
S1 = TEXT(-1)
ANNOTATE
(1,1,0)
!
COUNT
