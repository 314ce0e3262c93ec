MOVE (0,0,0)
SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0);u400;
LAST 1
MODIFY col=3
ISOMETRIC 1
FIT
OPENGL on
SET glmode=shade
SHOW
PREVIEW file='before.png', width=800, height=600
: /usr/bin/python3 data/changed.py before.png before.png 0 255 0
LAST 1
ZROTATE 20
SHOW
PREVIEW file='turned.png', width=800, height=600
: /usr/bin/python3 data/changed.py before.png turned.png 0 255 0
: /usr/bin/python3 data/shades.py turned.png 0 255 0
LAST 1
MODIFY col=2
SHOW
PREVIEW file='red.png', width=800, height=600
: /usr/bin/python3 data/changed.py turned.png red.png 255 0 0
