# QUANTIFY counts the instances of each model file and scale (ab is a file
# of its own beside a), ITEMISE lists every instance with its position,
# scale and angle, both in the ascending order of the names, to the message
# area or to a data file, for the workspace, the partition or a saved
# model. REPLACE makes every submodel of a refer to c and keeps their
# placements.
LINES;(0,0,0),(10,0,0);;
SAVE a;
SAVE ab;
SAVE b;
SAVE c;
KILL all
MOVE (5,0,0)
GET a, p
MOVE (0,7,0)
GET a, p
GET b
GET ab, x=2
QUANTIFY
ITEMISE
QUANTIFY , counts, a*
TYPE counts.dat
SAVE site;
REPLACE a, c
ITEMISE
REPLACE nothing, c
KILL all
QUANTIFY $site
QUANTIFY
IFERROR TELL 'nothing to list'
QUANTIFY $missing
IFERROR TELL 'no such model'
