# BEZIER, CSPLINE and BSPLINE typed alone ask for the curve one question at
# a time and build it as vector series: an empty answer takes the default
# (start and end code 1, the first point P1, one subdivision), the last
# point must be given, a point name that names no point is asked again, and
# 7 stands for P7.
POINTS P1\P10
P1=(0,0,0)
P2=(10,10,0)
P3=(20,0,0)
BEZIER
n




3


4

CHECK all
BSPLINE
y
1
Q9
3
2


CSPLINE
n



9
3


2

COUNT
