# AREA, LENGTH, VOLUME and MASS measure the partition: with it off or empty
# they are refused; LENGTH measures the line; AREA, VOLUME and MASS find
# nothing to measure in it. A unit word outside the list is a syntax
# error.
NUMERICS V1
V1 = 42
AREA V1, units=m
IFERROR TELL 'refused'
LINES;(0,0,0),(1,0,0);;
LAST 1
AREA units=cm, V1
IFERROR TELL 'not measured'
LENGTH V1
VOLUME
MASS density=2, V1
AREA units=furlong
PARTITION off
VOLUME V1
