# Values of the display and the command language's inquiry tables: the
# focus F, the eye I, the view box B1 and B2, the view code V, the pen
# colours of COL, the fragment switches of FRAG and the inquiries of SYS.
NUMERICS V1\V3
POINTS P1
STRINGS S1
P1 = F
P1 = I
P1 = B1
V1 = V
V1 = COL(-1)
V1 = COL(7)
V1 = COL(256)
V1 = FRAG(1)
V1 = FRAG(0)
V1 = SYS(3)
V1 = SYS(12)
RADIANS
V1 = SYS(12)
DEGREES
V1 = SYS(15)
S1 = SYS(1)
S1 = SYS(14)
V1 = SYS(2)
V1 = SYS(39)
# Text inquiry 38: the latch criteria in force, in bit order; a text code
# without a text of its own answers with its numeric inquiry as text (20,
# the view code).
S1 = SYS(38)
SET latch=gpx
S1 = SYS(38)
S1 = SYS(20)
