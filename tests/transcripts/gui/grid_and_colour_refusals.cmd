# GRID and COLOUR: values out of their ranges are refused with the
# statement going on; an occurrence word not in the list is a syntax error;
# shades are refused for the background.
GRID m=300
GRID 0.0001
GRID c=20000000
GRID occ=p|x
GRID 10, on; GRID off
TELL 'grid done'
COLOUR b, s=300\500
COLOUR 300, r=10
COLOUR 5, r=101
COLOUR 5, s=500\300
COLOUR 5, s=100\300
COLOUR 5, r=50, g=50, b=50
TELL 'colour done'
