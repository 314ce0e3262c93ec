# The item intrinsics ask the first member of PARTITION: INF its values
# (type, layer, point count, pen ...), TEXT its texts, IND its named
# indexes, ATT its attribute texts; the list forms store all values or
# points. INDEX() counts an index by name, "%" is the memory use (read in a
# command file, which does not echo the value).
NUMERICS V1\V6
POINTS P1\P4
STRINGS S1\S2
V1 = INF(1)
LINES;A (0,0,0),(10,0,0),(10,20,5);;
LAST 1
V1 = INF(1)
V1 = INF(3)
V1 = INF(5)
V2 = 2 * INF(1)
S1 = TEXT(1)
S1 = TEXI(1)
S1 = INF(1)
P1 = INF(1)
TELL 'points', P1, P2, P3
V1 = INF(21)
V1 = INF(44)
V1 = INFI(1)
INDEX pieces, i=l
S1 = IND(1)
S1 = IND(2)
S1 = ATT(12)
V1 = INDEX('pieces')
V1 = INDEX('partition')
V1 = INDEX('nothing')
DO data/percent.mac
