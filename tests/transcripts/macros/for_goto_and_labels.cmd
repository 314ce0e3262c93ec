DO data/loops.mac
GOTO 1
TELL 'keyboard again'
