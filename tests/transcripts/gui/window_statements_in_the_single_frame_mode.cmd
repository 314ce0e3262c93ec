GWINDOW 2, title='abc'
GWINDOW 1, float
WINDOW 11
WINDOW 1, s=0,1,0,1.5
WINDOW 1, m=300
WINDOW 1, s=q1, c=3, +i, -o, 'Plan', ' view'
WINDOW ?
NUMERICS V1, V2, V3
PIXEL V1, V2
TELL 'page', V1, V2
MESSAGE 'Top', ' view'
WIPE
CLEAR; PAINT
GRESET
CURSOR
PICTURE pic
REFRESH pic, (1,2,3)
CAMEO c1(a)
CAMEO w=70
WINDOW 1, q9
CAMEO c1, show
CAMEO c1, where
TELL 'after the cameos'
