NUMERICS VAL
DO data/self.mac
VAL = 3
TELL 'still running', VAL
GOTO 1
