# Pens (m=), fill colours (col=), hatches and render values choose the items
# that carry them: a pen criterion any pen of an item meets (a line's pen
# stays the current pen of the faces after it), the fill values only items
# that have fills. A refused value chooses nothing.
NUMERICS N
LINES;m3,(1,0,0);;
LINES;m5,(1,1,0);;
MOVE (0,0,0)
FACES colour=7, hatch=2, render=300;(10,0,0),(10,10,0),(0,0,0),no;
MOVE (0,0,0)
FACES colour=9;(10,0,0),(10,10,0),(0,0,0),no;
COUNT m=3, N
TELL 'pen 3', N
COUNT m=5, i=f, N
TELL 'faces of pen 5', N
COUNT m=3\5, N
TELL 'pens 3 to 5', N
COUNT col=(7, 9), N
TELL 'fill 7 or 9', N
COUNT hatch=2, N
TELL 'hatch 2', N
COUNT ren=300, N
TELL 'render 300', N
COUNT ren=301, N
TELL 'render 301', N
PARTITION col=9
COUNT partition, N
TELL 'partition of fill 9', N
COUNT col=300, N
TELL 'after a refused value', N
COUNT l=abc, N
TELL 'no submodel named abc', N
