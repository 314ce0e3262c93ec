# A document opened from its file, texts put by position and typed at
# PUT's prompt, a field read back into variables, the document written to
# its file, and the refusals.
STRINGS S1
NUMERICS V1, V2, V3, V4
PUT 1, 1, 'no document yet'
DOCUMENT plan, c=40, l=20
PUT 1, 1, 'Title', 'line'
PUT m, 2, 20, 'centre'
PUT 4, 3
first typed line
second typed line

FIELD 4, 3, S1, V1
TELL S1
TELL V1, V2, V3, V4
PUT 8, 1
dropped again
 !
UNLOAD plan
TYPE plan.dat
CANCEL 1, 1
CANCEL 30, 1
PUT 2000, 1, 'x'
DOCUMENT plan, c=5
DOCUMENT %1, 5, 1, *
DOCUMENT %0, 5, 1, *
DOCUMENT null
UNLOAD plan2, d
TYPE plan2.dat
FIELD 1, 1, S1
TELL 'after'
