# COUNT, PARTITION and ERASE with a region of items: r= a rectangle of the
# view, b= a box of the model, c= a circle of the view, s= a sphere; only
# the items wholly inside are chosen. A series whose pens meet a pen
# criterion only in part is cut, and the part that met it is chosen.
MOVE (0,0,0)
LINES 1;(10,0,0);;
MOVE (100,100,0)
LINES 1;(110,100,0);;
MOVE (5,5,0)
LINES 1;(200,5,0);;
NUMERICS N
COUNT r=(-1,-1,0),(20,20,0), N
TELL 'in the rectangle', N
COUNT b=(90,90,-1),(120,120,1), N
TELL 'in the box', N
COUNT c=(105,100,0), 10, N
TELL 'in the circle', N
COUNT s=(0,0,0),(300,300,0), N
TELL 'in the sphere', N
COUNT r=(500,500,0),(600,600,0), N
TELL 'in an empty rectangle', N
COUNT r=(-1,-1,0),(20,20,0), f=2, N
TELL 'in the rectangle on fragment 2', N
PARTITION r=(-1,-1,0),(20,20,0)
COUNT partition, N
TELL 'partition', N
ERASE b=(90,90,-1),(120,120,1)
COUNT N
TELL 'after ERASE', N
MOVE (0,0,0)
LINES 1;(10,10,0),(100,10,0);;
ERASE r=(-1,-1,0),(20,20,0)
COUNT r=(-1,-1,0),(200,200,0), N
TELL 'the part in the rectangle erased', N
ERASE f=0\256
MOVE (0,0,0)
LINES 1;m3,(10,0,0),m3,(20,0,0),m1,(30,0,0);;
COUNT N
TELL 'one series', N
PARTITION m=3
COUNT N
TELL 'after the series was cut', N
COUNT partition, N
TELL 'in the partition', N
