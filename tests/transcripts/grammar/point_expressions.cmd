POINTS P1
MOVE (5, 6, 7)
P1 = (1, 2)
P1 = (1, 2, 3)
P1 = E10
P1 = P1 & N5 & U
P1 = E & N & U
P1 = W3
P1 = (1, 2, 3) % 10
P1 = E10@90
P1 = E5@P0-(0, 10, 0)
P1 = E(7)
P1 = (1, 2, 3) & E(P0)
TELL C, P0
