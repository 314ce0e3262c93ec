# A typed line longer than the 131 characters the line entry takes is
# refused whole with one line, instead of running a cut statement; the
# next line runs as usual, and a line of 131 characters runs.
LINES;A (400.0000,0.0000,0.0000),(400.0000,400.0000,0.0000),(0.0000,400.0000,0.0000),(0.0000,0.0000,0.0000),(200.000000,-100.000000,0.00000000);;
COUNT
TELL 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'
LINES;A (400.0000,0.0000,0.0000),(400.0000,400.0000,0.0000),(0.0000,400.0000,0.0000),
(0.0000,0.0000,0.0000),(200.000000,-100.000000,0.00000000);;
COUNT
