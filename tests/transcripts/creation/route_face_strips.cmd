: rm -f stripvalve.mod stripvalve.des
# ROUTE builds one face for every drawn segment, spanned by the segment and
# the width: the vector from the position to a starred point. Moves leave
# gaps, "k" removes the last face, "ks" every face of the strip, "!"
# cancels it, an empty line ends it. COUNT shows the faces made.
KILL all
NUMERICS N
MOVE (0,0,0)
ROUTE;*(0,0,100),(1000,0,0),(1000,1000,0);;
COUNT N
# Typed over several lines; a move leaves a gap, "k" takes back a face.
KILL all
MOVE (0,0,0)
ROUTE 2
A (0,0,0)*(0,100,0),(1000,0,0)
A (2000,0,0),(3000,0,0),(4000,0,0),k

COUNT N
TELL 'the strip ends at', C
# "ks" removes every face of the strip; "!" cancels one.
KILL all
MOVE (0,0,0)
ROUTE;*(0,0,10),(10,0,0),(20,0,0),ks;;
COUNT N
ROUTE
(10,0,0),(20,0,0)
!
COUNT N
# A zero width spans no face: each segment is reported.
MOVE (0,0,0)
ROUTE;*(0,0,0),(10,0,0);;
# A component ("<" model file ">") is placed at the strip's position along
# its last direction; the strip goes on from there (a point right after the
# ">" would belong to the component; after a comma it is the strip's next
# point).
KILL all
LINES;A (0,-80,0),(0,80,0),(300,80,0),(300,-80,0),(0,-80,0);;
SAVE stripvalve;
KILL all
MOVE (0,0,0)
ROUTE;*(0,0,10),(1000,0,0),<stripvalve>,(1500,0,0),(2000,0,0);;
CHECK all, l
# In a command file the lines after the statement line are its data; a
# repeat group counts its points again.
KILL all
MOVE (0,0,0)
DO data/strip_lines.mac
COUNT f=3, N
