# The raster-image and mapping statements are read and checked (each
# option word once with a value of its kind; RCOPY's "clo=" and RASTER's
# "res=" take two numbers; PLAY, MAP, MGRID and MSURFACE may stand alone;
# RFIT and MPOINT need no terminator); a statement read whole runs, and
# with no cloth, frame or map there each says why (OVERLAY on, RFIT, RINFO
# and MAP alone have nothing to do); a malformed one is refused.
POINTS P1\P4
STRINGS S1
NUMERICS V1
P1 = (0,0,0)
P2 = (1,0,0)
P3 = (1,1,0)
P4 = (0,1,0)
OVERLAY clo=1, file=plan, p=(0,0,0), typ=ras, on
OVERLAY clo=1, ras
RFIT
RFIT; TELL 'after RFIT'
CALIBRATE clo=1, p=P1\P4, d=10, m=P1\P2, typ=2
RASTER clo=2, res=100,200, p=P1\P4
RASTER clo=2, res=100
RCOPY clo=1,2, j=(0,0,0),(1,1,0)
RCOPY clo=1
RINFO clo=1, p=P1, s=S1, n=V1
ANIMATE sf=1, ef=10, p='frame'
ANIMATE
PLAY
PLAY reverse, t=2
MAP
MAP plan
MAP plan, i=P1\P4, b=(0,0,0),(1,1,0), f=pts
MGRID P3, x=2, f=grid
MSURFACE s=ground, col=3, f=4
MPOINT P1\P4
TELL 'done'
OVERLAY clo=c
DITHER w=1, P3
