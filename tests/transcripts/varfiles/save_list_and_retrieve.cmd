NUMERICS V1\V12, A[4], Q
STRINGS S1, TXT[2]
POINTS P1
V1 = 1.5
V2 = 2.5
S1 = 'kept'
A[2] = 4.25
A[3] = 5
P1 = (1,2,3)
VARIABLES full
V1 = 0
V2 = 0
A[2] = 0
S1 = 'x'
RETRIEVE full, V1, A[2\3]
TELL V1, V2, A[2], A[3], S1
V2 = 9
VARIABLES full, V2
V1 = 0
V2 = 0
RETRIEVE full
TELL V1, V2, S1
VARIABLES only, V3\V5, S1
V3 = 33
V1 = 0
S1 = 'changed'
RETRIEVE only
TELL V1, V3, S1
RETRIEVE nosuch
IFERROR TELL 'no such file'
