NUMERICS V1\V4, ARR[3]
STRINGS S1\S3
POINTS P1\P2
V1 = 1; V2 = 2; V3 = 3; V4 = 4
S1 = 'a'; S2 = 'b c'; S3 = ''
P1 = (1,2,3); P2 = (4,5,6)
TELL V1, @V2
TELL V1\V4, @S1\S3, P1\2, ARR
TELL q S2, q S1\S3, 'x' // 'y', <2.5>, @'z'
TELL S2[3\3, 1], S2[2\9]
TELL V3\V1
ZEROISE V2\V3, S2, P1
TELL V1\V4, '[' S2 ']', P2
TELL P1
