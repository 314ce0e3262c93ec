# REPLACE with one name makes every submodel of the partition refer to it,
# and needs partitions on; with the flag p two names act on the partition,
# with g on every item of the model.
LINES;(0,0,0),(10,0,0);;
SAVE a;
SAVE d;
KILL all
GET a
REPLACE d
IFERROR TELL 'one name needs the partition'
PARTITION on
GET a
GET a
REPLACE d
QUANTIFY partition
QUANTIFY
REPLACE d, a, p
QUANTIFY partition
REPLACE a, d, g
PARTITION on
QUANTIFY partition
QUANTIFY
REPLACE a, d, x
