# The pipe detailing file of a route built by PIPES: a run from (0,0,0) to
# (2000,0,0) and a branch from (1000,1000,0) that lands on it with a tee.
# The run is listed in two lines split at the tee, the branch as run 2
# from the tee to its far end, with the run's size and the right angle it
# leaves at (fields 13 and 14). Sizes are the pipes' radii.
: rm -f piperoute.dat
KILL all
PIPES;A (0,0,0),(2000,0,0),A (1000,1000,0),(1000,0,0);;
POINTS PA, PB, PC, PM
PA = (0,0,0)
PB = (2000,0,0)
PC = (1000,1000,0)
PM = (1000,0,0)
DETAILS
piperoute
PA, PM, (, PC, ), PB

TYPE piperoute.dat
