# EXPAND replaces each submodel of the partition by the items of its model
# file; the target and restore forms are read, a stray word is refused, and
# without partitions nothing is expanded.
LINES;(0,0,0),(10,0,0);;
LINES;(0,1,0),(10,1,0);;
SAVE part;
KILL all
PARTITION on
GET part
NUMERICS N
COUNT N
TELL 'items before EXPAND', N
STRINGS NAME
EXPAND restore, NAME
COUNT N
TELL 'items after EXPAND', N
EXPAND S1, restore
EXPAND x
PARTITION off
EXPAND
IFERROR TELL 'EXPAND needs the partition'
