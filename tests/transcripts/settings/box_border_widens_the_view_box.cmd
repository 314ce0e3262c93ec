# SET boxborder= is the margin BOX adds to the items' extents: a percentage
# of each axis's extent, or an amount; an axis still flat gets 25 each side.
LINES;(0,0,0),(100,0,0),(100,50,0);;
BOX
BOX ?
SET boxborder=10%
BOX
BOX ?
SET boxborder=5
BOX
BOX ?
