# The curve dialogues take an empty answer as "unchanged" from the first
# question on, take yes and no as words, and "!" leaves them at any
# question; the lines after it run as statements again.
POINTS P1\P10
P1=(0,0,0)
P2=(10,10,0)
P3=(20,0,0)
P4=(30,10,0)
BEZIER

 


4




CHECK all
BSPLINE
YES
1
4
!
TELL 'left the B-spline'
CSPLINE
maybe
no


1
3


2
!
TELL 'left the C-spline'
BSPLINE
No
2
4
3


COUNT
