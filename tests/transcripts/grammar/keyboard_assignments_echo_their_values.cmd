TELL V1, V2
NUMERICS V3\V4, A
STRINGS S2
POINTS P1
V1 = 2.5
V2 = 7
V3 = 0.00001
V4 = -0.00001
A = 1/3
P1 = (1, 2.5, -3)
S1 = 'one two'
S2 = word(5) + x
V1 = (1, 2, 3)
A = (4, 5, 6)
LET V1 = 1, S1 = 'abc', M(1, 1), V2 = 2
SIGNIFICANCE 0
V1 = 2.7
SIGNIFICANCE 4
