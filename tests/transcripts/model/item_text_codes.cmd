# TEXT(n) asks the first member of PARTITION for item text code n: 1 the
# type name; 9 the named hatch description of a surface (empty while the
# surface has none); 7, the texts of a dimension, and 8, the description
# of a shape-layer curve or surface, are empty for a surface.
STRINGS S1
FACES 2;(10,0,0),(10,10,0),(0,0,0),no;
LAST 1
S1 = TEXT(1)
S1 = TEXT(9)
TELL '[' S1 ']'
S1 = TEXT(7)
S1 = TEXT(8)
