NUMERICS V1\V2
STRINGS S1\S2
V1 = 8
V2 = 30
S1 = 'right'
S2 = 'left'
OUTPUT #1, table
TABULATE 10
WRITE 'a', 'bb', 'ccc'
TABULATE (5, 20 r, 30 m, 40 p)
WRITE 'x', 'right', 'mid', 12.5
TABULATE (VS1\2)
WRITE 'abc', 'de'
TABULATE OFF
WRITE 'free', 'again'
OUTPUT #1
STRINGS TXT
INPUT #1, table
READ #1, h TXT
TELL '[' // TXT // ']'
READ #1, h TXT
TELL '[' // TXT // ']'
READ #1, h TXT
TELL '[' // TXT // ']'
READ #1, h TXT
TELL '[' // TXT // ']'
