ECHO ON
DO data/echoed.mac
ECHO OFF
STEP ON
DO data/stepped.mac


S
O
TELL 'end'
