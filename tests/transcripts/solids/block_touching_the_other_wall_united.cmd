# A plate with its corner stepped down (BOOLEAN of two extrusions), then a
# block standing on the step's floor across the wall x = 5 with its side
# in the plane of the wall y = 5, which it touches, united with the plate:
# 175 + 18 - 6 where the block crosses into the plate's full height.
POINTS P1\P24
P1 = (0,0,0)
P2 = (10,0,0)
P3 = (10,10,0)
P4 = (0,10,0)
P5 = (0,0,2)
P6 = (10,0,2)
P7 = (10,10,2)
P8 = (0,10,2)
P9 = (-1,-1,1)
P10 = (5,-1,1)
P11 = (5,5,1)
P12 = (-1,5,1)
P13 = (-1,-1,3)
P14 = (5,-1,3)
P15 = (5,5,3)
P16 = (-1,5,3)
P17 = (4,2,1)
P18 = (7,2,1)
P19 = (7,5,1)
P20 = (4,5,1)
P21 = (4,2,3)
P22 = (7,2,3)
P23 = (7,5,3)
P24 = (4,5,3)
EXTRUSION '1111', P1\P4, P5\P8, plate
EXTRUSION '1111', P9\P12, P13\P16, corner
EXTRUSION '1111', P17\P20, P21\P24, block
FRAGMENT 1
UFO plate
FRAGMENT 2
UFO corner
FRAGMENT 3
UFO block
BOOLEAN step = 1 - 2
FRAGMENT 4
UFO step
NUMERICS V1
PARTITION on
BOOLEAN joined = 4 | 3, r
VOLUME V1
