# FLOOD of a square with a smaller square inside: the seed between them
# (its ray meets the inner square first, which is passed over) gives the
# outer square, and the island point inside the small square makes it a
# hole: the outer contour, a bridge into the hole, the hole's four corners,
# its first corner again and the bridge back. An island point outside the
# area is reported and leaves it as it is.
LINES;A (0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0);;
LINES;A (3,3,0),(7,3,0),(7,7,0),(3,7,0),(3,3,0);;
FLOOD (1,5,0), island=(5,5,0)
LAST 1
CHECK partition, l
FLOOD (1,5,0), island=(50,50,0)
LAST 1
CHECK partition, l
FLOOD (5,5,0), tolerance=0.00001
IFERROR TELL 'refused'
