# MODIFY transparency= marks the partition's submodels transparent or not
# (INF(8) of a submodel reads the mark); other items keep theirs. A pen of
# 0 is kept by submodels alone: with only submodels in the partition it is
# no error, with a drawn item beside them it is named in an "(E) " line.
NUMERICS V1
LINES;(0,0,0),(1,0,0);;
SAVE piece;
KILL all
GET piece
LINES;(0,0,0),(1,0,0);;
LAST 2
V1 = INF(8)
MODIFY transparency=on
V1 = INF(8)
MODIFY transparency=off
V1 = INF(8)
PARTITION uid=102
MODIFY m=0
MODIFY transparency=on, m=0
V1 = INF(8)
LAST 2
MODIFY m=0
