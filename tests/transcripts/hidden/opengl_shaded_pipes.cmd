PIPES;A (0,0,0),(1000,0,0);;
BOX (-50,-100,-300),(1050,100,300)
SOUTH
OPENGL on
SET glmode=shade
SHOW
PREVIEW file='pipe.png', width=800, height=600
: /usr/bin/python3 data/gaps_across.py pipe.png
