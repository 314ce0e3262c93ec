NUMERICS HEIGHT
HEIGHT = 3
CALL data/quiet.mac
TELL 'after CALL', HEIGHT
DO data/quiet.mac
5
TELL 'after DO', HEIGHT
