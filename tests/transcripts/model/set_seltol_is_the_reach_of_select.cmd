# SET seltol= is the tolerance SELECT picks with at a typed point: a
# distance in model units, or with % a share of the window's width. 0 is
# refused and the tolerance stays.
LINES;(0,0,0),(10,0,0);;
SET seltol=0.5
SELECT (5,0.4,0), l
WHAT
ALL
SELECT (5,0.6,0), l
SET seltol=0
ALL
SELECT (5,0.6,0), l
SET seltol=1
SELECT (5,0.6,0), l
WHAT
ALL
SET seltol=0.001%
SELECT (5,0.4,0), l
SET seltol=100%
SELECT (5,9,0), l
WHAT
