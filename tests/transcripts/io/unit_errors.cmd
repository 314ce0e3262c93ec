NUMERICS A
READ #4, A
IFERROR TELL 'read failed'
WRITE #5, 1
IFERROR TELL 'write failed'
REWIND #6
READ #11, A
READ %1, A
IFERROR TELL 'no channels'
OUTPUT #3, sink
OUTPUT #3
OUTPUT values
OUTPUT
ZIRMEL r, ls -l
DB select 1
EOF db: TELL 'no database: at its end'
TELL 'done'
