OUTPUT #1, table
TABULATE 10
WRITE 'a', 'bb', 'ccc'
TABULATE (5, 20 r, 30 m, 40 p)
WRITE 'x', 'right', 'mid', 12.5
TABULATE OFF
WRITE 'free', 'again'
OUTPUT #1
STRINGS TXT
INPUT #1, table
READ #1, l TXT
TELL '[' // TXT // ']'
READ #1, l TXT
TELL '[' // TXT // ']'
READ #1, l TXT
TELL '[' // TXT // ']'
