# A command file runs a script that makes items through the module
# Entity; the count of items afterwards is the count the script reported,
# and the current point is the one before the script.
NUMERICS REPORTED, V1
POINTS HERE
MOVE (5,6,7)
PYTHON data/shapes
kolvar off
COUNT V1
TELL V1 - REPORTED
HERE = C
TELL HERE
