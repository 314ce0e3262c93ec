# ITEMISE of the partition lists the chosen attribute texts of each
# instance (an empty pair for a slot without text) and the angle of its
# placement's x axis in the x-y plane; attribute numbers outside 1..10 are
# refused, and names are chosen by patterns.
LINES;(0,0,0),(10,0,0);;
SAVE pump;
SAVE valve;
KILL all
PARTITION on
GET pump, a=90
GET valve
ITEMISE partition, attribute=(1, 3\5)
ITEMISE partition, attribute=11
ITEMISE partition, list, v*
TYPE list.dat
ITEMISE partition, list, v*, p?mp.mod
TYPE list.dat
ITEMISE partition, list, x*
IFERROR TELL 'no name matches'
