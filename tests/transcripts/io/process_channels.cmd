NUMERICS A, B, Z
STRINGS TX
ZIRMEL %2, rw, cat
WRITE %2, 1.5, 'two words'
READ %2, A, l TX
TELL A, TX
WRITE %2, 7, 8
READ %2, A, B
TELL A, B
Z = ZIRM(2)
TELL Z
ZIRMEL %2
EOF %2: TELL 'channel 2 is closed'
Z = ZIRM(2)
TELL Z
ZIRMEL %1, r, sort -r data/words.txt
READ %1, l TX
TELL TX
READ %1, l TX
TELL TX
ZIRMEL %3, r, echo "a    b" c
READ %3, l TX
TELL TX
ZIRMEL %3, r, echo 'single quotes' go
READ %3, l TX
TELL TX
ZIRMEL %4, r, velko-no-such-program
IFERROR TELL 'start failed'
ZIRMEL %5, r, cat data/commands.txt
READ %5, A
TELL 'after the command line'
READ %5, A
TELL A
Z = ZIRM(6)
ZIRMEL %4
ZIRMEL %1, w, sort
WRITE %1, 'pear'
WRITE %1, 'apple'
TELL 'before the close'
ZIRMEL %1
TELL 'after the close'
ZIRMEL %2, w, true
DO data/wait_for_end.mac
WRITE %2, 'nobody reads this'
IFERROR TELL 'write failed'
EOF %2: TELL 'channel 2 is released'
TELL 'done'
