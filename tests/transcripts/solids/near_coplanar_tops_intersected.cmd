# Two boxes whose tops lie two tolerances apart (the tolerance is a
# ten-millionth of the largest side, 20 here): the faces are kept apart and
# their intersection is the exact 10 x 5 x 5 block.
POINTS P1\P16
P1 = (0,0,0)
P2 = (20,0,0)
P3 = (20,10,0)
P4 = (0,10,0)
P5 = (0,0,10)
P6 = (20,0,10)
P7 = (20,10,10)
P8 = (0,10,10)
P9 = (5,5,5)
P10 = (15,5,5)
P11 = (15,15,5)
P12 = (5,15,5)
P13 = (5,5,10.000004)
P14 = (15,5,10.000004)
P15 = (15,15,10.000004)
P16 = (5,15,10.000004)
EXTRUSION '1111', P1\P4, P5\P8, low
EXTRUSION '1111', P9\P12, P13\P16, high
FRAGMENT 1
UFO low
FRAGMENT 2
UFO high
NUMERICS V1
PARTITION on
BOOLEAN common = 1 & 2, r
VOLUME V1
