# SAVE and M2ASCII write the whole model: the items picked into the
# partition (LAST, and the items made while it is on) go into the file with
# the others, in the model's order.
LINES;A (0,0,0),(10,0,0);;
LINES;A (0,5,0),(10,5,0);;
LAST 1
LINES;A (0,9,0),(10,9,0);;
SAVE picked;
M2ASCII picked
KILL all
GET $picked
COUNT
KILL all
A2MODEL picked
COUNT
