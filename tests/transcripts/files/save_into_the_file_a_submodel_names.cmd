# SAVE into the file that a submodel of the model names writes the
# submodel's items in its place, read from the file before it is replaced:
# the file keeps its two lines, gains the third, and never names itself.
LINES;(0,0,0),(10,0,0);;
LINES;(0,1,0),(10,1,0);;
SAVE part;
KILL all
PARTITION on
GET part
PARTITION off
LINES;(0,2,0),(10,2,0);;
SAVE part;
KILL all
PARTITION on
GET part
EXPAND
CHECK all
