DO data/exit_outer.mac
GOTO 1
TELL 'keyboard'
