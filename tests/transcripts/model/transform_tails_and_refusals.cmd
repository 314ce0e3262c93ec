# The further transforms and the tails of the transforms: what is refused
# and how. NIB checks its range before anything runs; a region of model
# space or of the view chooses the items.
MOVE (1,0,0)
LINES;(2,0,0);;
LAST 1
NIB 300
STRETCH
STRETCH x=2, y=0.5, (1,0,0), points
ROLL 90, (0,0,1)
ZROTATE 90, h
SHIFT (1,0,0), h
ENLARGE 2, b=(0,0,0), (5,5,5)
ENLARGE 2, r=(0,0,0), (5,5,5)
ROLL 30, (0,0,0)
ORIGIN (1,0,0)
DUPLICATE
NUMERICS N
COUNT partition, N
TELL 'partition after DUPLICATE', N
