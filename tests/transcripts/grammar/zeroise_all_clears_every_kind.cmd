NUMERICS N1, NA[2]
STRINGS T1, TA[2]
POINTS Q1, QA[2]
N1 = 5; NA[2] = 2
T1 = 'x'; TA[1] = 'y'
Q1 = (1,2,3); QA[2] = (7,8,9)
ZEROISE all
TELL N1, NA, '[' T1 ']', '[' TA[1] ']'
TELL Q1
TELL QA[2]
N1 = 6
TELL N1
