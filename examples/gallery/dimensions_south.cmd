# Dimensions made in the SOUTH view (the plane x-z): a width, a height
# with its line offset, and one along the slanted roof with ticks; each
# shows in the view it was made in, its text upright to the viewer.
SOUTH
LINES;A (0,0,0),(80,0,0),(80,0,40),(40,0,70),(0,0,40),r;;
DIMENSION;s=(0,0,0),e=(80,0,0),w=10,c=4
'#'

DIMENSION;s=(80,0,0),e=(80,0,40),w=10,c=4
'#'

DIMENSION;s=(80,0,40),e=(40,0,70),w=6,c=4,ar1=tm,ar2=tm
'H #'

BOX (-30,-10,-30),(120,10,90)
SOUTH
PREVIEW file='dimensions_south.png', width=640, height=480
