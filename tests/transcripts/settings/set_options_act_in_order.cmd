NUMERICS V1\V2
POINTS P1\P2
SET ctol=0.0005
SET protection=all
SET protection=o:rw, w:rx
SET bell=on, grid=lines
IFERROR TELL 'grid= must stand alone'
SET ndp=13
SET ndp=3; SET bell=off
SET
SET hi=off
SET ds=3 trailing, seltol=5%, latch=el
SET ds=8, ndp=2
V1 = 1/3
SET transparency=of
SET glmode=hi
TELL 'done'
SET tell=list, 3
TELL 'to a list window'
SET tell=std
TELL 'back to the terminal'
