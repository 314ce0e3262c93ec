# DETAILS writes the pipe detailing file of a route through the pipes of
# the model. The model holds a run of radius 50 from (0,0,0) to (2000,0,0),
# a branch of radius 25 from (1000,1000,0) and the tee where it meets the
# run. The detailing splits the run at the tee: run 1 is two lines of the
# run, run 2 the branch from the tee to its far end, which carries the
# run's size and the 90 degrees it leaves at. Each line: run, size, start,
# end, bend radius, angle, kind, direction, and for a branch's first line
# the size and angle of the pipe it leaves.
: rm -f teeroute.dat cmdroute.dat damaged.dat abandoned.dat
KILL all
A2MODEL data/tee_route
POINTS PA, PB, PC, PM
PA = (0,0,0)
PB = (2000,0,0)
PC = (1000,1000,0)
PM = (1000,0,0)
DETAILS
teeroute
PA, PM, (, PC, ), PB

TYPE teeroute.dat
# In a command file the lines after the statement are its answers.
DO data/details_route.mac
# "!" on the file line abandons the dialogue; nothing is written.
DETAILS p
!
TYPE abandoned.dat
DETAILS
abandoned
PA, PM
!
TYPE abandoned.dat
# A route point where no pipe ends stops the route; nothing is written
# and the current point moves to the start of the leg that failed.
POINTS PX
PX = (1500,0,0)
DETAILS
stuck
PA, PM, PX, PB

IFERROR TELL 'the route failed at', C
TYPE stuck.dat
# A branch ended that was never started.
DETAILS
branch
PA, )
# An empty model and a damaged one have no pipes to detail.
KILL all
DETAILS
empty
PA, PB

A2MODEL data/damaged_route
DETAILS
damaged, PA, PB;
TYPE damaged.dat
