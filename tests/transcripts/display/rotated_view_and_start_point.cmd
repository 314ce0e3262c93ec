# ROTATEDVIEW keeps each window's rotated view: axes nearly parallel are
# refused and set the IF-error flag, axes across each other are taken; GIN
# takes a start point inside the window only; CURSOR ? lists the planes.
ROTATEDVIEW window=2, x=(1,0,0), y=(2,0.01,0)
IFERROR TELL 'parallel axes refused'
ROTATEDVIEW window=2, x=(1,0,0), y=(0,1,1)
IFERROR TELL 'never: the axes cross'
GIN start=(100,100,0)
IFERROR TELL 'never: the start point is in the window'
GIN start=(100000,0,0), pick
IFERROR TELL 'start point refused'
# CURSOR ? lists the ten windows' planes: on, off or none, with the axes.
ROTATEDVIEW window=5, off, x=(0,1,0), y=(0,0,1)
CURSOR ?
