# PN is the point variable or point-array element nearest to the current
# point (only a strictly closer one replaces the first found, plain
# variables before array elements); a text variable after it receives the
# name; later terms move on from it.
POINTS P7, NEAR, FAR, ROW[3], GOT
STRINGS WHO
P7 = (1,1,1)
NEAR = (5,5,0)
FAR = (50,50,0)
ROW[2] = (7,7,0)
MOVE (6,6,0.1)
GOT = PN WHO
TELL GOT, WHO
MOVE (6.9,7,0)
GOT = PNWHO
TELL GOT, WHO
MOVE (100,100,100)
GOT = PN & E 1
TELL GOT
