# An arc dimension made in the ISOMETRIC view, its text large beside the
# arc and laid in the arc's plane: every character on both paths.
ISOMETRIC
ARC start=(30,80,0), middle=(21.2132,58.7868,0), end=(0,50,0)
DIMENSION;e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)),c=6
'#'

BOX (-10,40,-10),(40,90,10)
ISOMETRIC
PREVIEW file='turned_arc_text.png', width=640, height=480
