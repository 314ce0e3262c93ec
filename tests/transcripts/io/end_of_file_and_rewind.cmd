NUMERICS A
INPUT #1, data/short
READ #1, A
TELL A
EOF TELL 'not yet'
READ #1, A
TELL A
READ #1, A
IFERROR TELL 'read past the end'
EOF TELL 'at the end'
EOF #1: TELL 'unit 1 at the end'
READ #1, A
REWIND #1
EOF #1: TELL 'still at the end'
READ #1, A
TELL A
REWIND #all
READ #1, A
TELL A
