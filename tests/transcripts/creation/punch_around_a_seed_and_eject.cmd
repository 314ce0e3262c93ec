# PUNCH f= cuts the boundary traced around the seed point (here a square
# of lines lying across the surface's edge); a seed with no boundary around
# it punches nothing. EJECT removes the vertices inside a box: a surface
# keeps the rest, and one left with two vertices is deleted.
MOVE (0,0,0)
FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;
LINES;A (8,4,0),(14,4,0),(14,6,0),(8,6,0),(8,4,0);;
PUNCH f=(9,5,0)
LAST 2
CHECK partition, l
PUNCH f=(50,50,0)
IFERROR TELL 'no boundary, nothing punched'
EJECT b=(-1,-1,-1),(1,1,1)
LAST 2
CHECK partition, l
