# Texts and dimensions in the plan: upright, readable, small arrowheads.
LINES;A (0,0,0),(120,0,0),(120,60,0),(0,60,0),r;;
DIMENSION;s=(0,0,0),e=(120,0,0),w=-20,c=5
'#'

DIMENSION;s=(120,0,0),e=(120,60,0),w=-20,c=5
'#'

ANNOTATE;s=(50,40,0),c=6
'PLATE 120 X 60'

ANNOTATE;s=(60,20,0),c=5
'Two lines'
'of text, gjpqy'

PLANIMETRIC
FIT
PREVIEW file='texts.png', width=640, height=480
