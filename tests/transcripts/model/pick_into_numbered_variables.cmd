# A pick statement whose result targets are numbered variables hands the
# picked item's geometry over from their numbers on: a vector series its
# vertices to P1..., its layer and last point number to V1...; an arc its
# centre, start, end and the ends in order of nearness, and layer, pen,
# dash, angle and radius; an annotation its position and its texts to
# S1... . A line element (le) hands over its segment: its ends, the nearer
# one first, then the number of its end point, pen, dash, length and its
# direction from the nearer end. A named variable keeps the picked point,
# the id or the description.
POINTS P1\P8
NUMERICS V1\V6
STRINGS S1\S3
LINES;A (0,0,0),(10,0,0),(10,5,0);;
SELECT (10,2,0), l, P1, V1
TELL P1, P2, P3
TELL V1, V2
SELECT (10,4,0), le, P1, V1
TELL P1, P2, P3, P4
TELL V1, V2, V3, V4, V5
ARC start=(30,0,0), middle=(21.2132,-21.2132,0), end=(0,-30,0)
SELECT (28.9778,-7.7646,0), c, P3, V2
TELL P3, P4, P5, P6, P7
TELL V2, V3, V4, V5, V6
ANNOTATE;s=(50,50,0)
'first'
'second'

SELECT (50,50,0), a, P1, V1, S1
TELL P1, V2, S1, S2
POINTS AT
NUMERICS ID
SELECT (10,2,0), l, AT, ID
TELL AT, ID
