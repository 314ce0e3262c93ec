# The solids statements' forms: the options of each statement are words of
# that statement only, each accepted once (BOOLEAN's "c" marker is taken
# again after every use); a statement that does not match its form runs
# nothing; PULL with nothing picked says so.
POINTS P1\P6
P1 = (0,0,0)
P2 = (2,0,0)
P3 = (0,2,0)
P4 = (0,0,2)
P5 = (0,0,2)
P6 = (0,0,2)
EXTRUSION '111', P1\P3, P4\P6, r
EXTRUSION '111', P1\P3, P4\P5, pyramid
EXTRUSION '111', P1\P3, P4\P6, dir=(0,0,1), pyramid
EXTRUSION '111', P1\P3, P4\P6, pyramid
UFO pyramid, f=1, f=2
UFO pyramid, col=300
UFO missing
BOOLEAN x = 1 - 2 - 3
BOOLEAN
BOOLEAN x = (1 c) | (2 c)
BODY thing
SKIN a, 1
PULL
