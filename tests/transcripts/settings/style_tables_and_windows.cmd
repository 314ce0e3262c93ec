NUMERICS V1
DASH 4 = 2, 1, 0.5 actual
DASH 4
DASH ?
HATCH 7 = m3, 45 (2.5), 135 (2.5)
HATCH 9 = fm2
HATCH 9 = off
HATCH ?
HATCH 300 = on
FONT ?
DIALOGUE 80
LINES;(0,0,0),(100,100,0);;
OPENGL on
OPENGL on
OPENGL off
TILE 3 = 'data/stripes', m=4, b=-1, fit
TILE 4 = 'data/stripes', keyed, m=300
TILE 17 = 'data/stripes'
TILE 5 = 'data/nothing'
TILE ?
SET tracking=on
SET tracking=(0,0,0),(10,10,0)
IFERROR V1 = 1
RESET
HATCH ?
TELL 'done'
