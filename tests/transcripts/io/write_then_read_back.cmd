NUMERICS A, B, N[3], V1\V3
STRINGS TX, U, W[2]
POINTS PT, R, P1\P2
R = (1,2,3)
OUTPUT #2, values
WRITE #2, 1.5, 'two words', R
WRITE #2, 7, 8, 9
WRITE #2, 'first', 'second', -4
WRITE #2, 10, 20, 30, 4, 5, 6, 7, 8, 9
OUTPUT #2
INPUT #3, values
READ #3, A, TX, U, PT
TELL A, TX, U, PT
READ #3, N
TELL N[1], N[2], N[3]
READ #3, W, B
TELL W[1], W[2], B
READ #3, V[1\3], P1\P2
TELL V1, V2, V3, P1, P2
INPUT #3
