MOVE (0,0,0)
SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0);u400;
LAST 1
MODIFY col=3
ZROTATE 20
ISOMETRIC 1
FIT
SHADE
PREVIEW file='turned.png', width=800, height=600
: /usr/bin/python3 data/shades.py turned.png 0 255 0
COLOUR 3, r=100, g=50, b=0
SHADE
PREVIEW file='orange.png', width=800, height=600
: /usr/bin/python3 data/shades.py orange.png 255 127 0
KILL all
POINTS P1\P8
P1 = (600,0,0)
P2 = (800,0,0)
P3 = (800,200,0)
P4 = (600,200,0)
P5 = (600,0,200)
P6 = (800,0,200)
P7 = (800,200,200)
P8 = (600,200,200)
EXTRUSION '1111', P1\P4, P5\P8, plain
MOVE (0,0,0)
UFO plain
FIT
CLEAR
SHADE
PREVIEW file='instance.png', width=800, height=600
: /usr/bin/python3 data/shades.py instance.png 255 127 0
