# POINTINBODY and POINTINSHAPE need a point, an item id and a result
# variable, and an item of the kind they test: a line is neither a solid
# instance nor a shape.
NUMERICS V2
POINTS P1
P1 = (1,2,3)
LINES;(0,0,0),(1,0,0);;
POINTINBODY point=P1, result=V2
IFERROR TELL 'refused without an id'
POINTINSHAPE point=(1,2,3), id=101, result=V2
POINTINBODY id=101, point=(1,2,3), result=V2
POINTINBODY point=P1, id=101, result=V2, units=m
