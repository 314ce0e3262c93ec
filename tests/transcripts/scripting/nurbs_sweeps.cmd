# A script extrudes, revolves and sweeps a profile and a curve item
# through the module Nurbs; the new items are bodies (23), shells (24) and
# surfaces (25) where the sweeps put them.
MOVE (0,0,0)
LINES 1;(10,0,0),(10,10,0),(0,10,0),(0,0,0);;
PARTITION r=(-1,-1,-1),(11,11,1)
PROFILE erase
ALL
MOVE (5,5,0)
LINES 1;(5,5,8);;
PARTITION r=(4,4,-1),(6,6,9)
CONVERT
ALL
PYTHON data/sweeps
kolvar off
COUNT
