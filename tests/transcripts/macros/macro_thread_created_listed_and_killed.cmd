MTHREAD thread=5, create, cmd='TELL 5', period=100000
MTHREAD thread=5, create, cmd='TELL 2', period=500
MTHREAD thread=7, create, cmd='TELL 7', period=200000
MTHREAD ?
MTHREAD thread=5, pause
MTHREAD ?
MTHREAD thread=5, awake
MTHREAD thread=5, kill
MTHREAD thread=5, kill
MTHREAD thread=3, pause
MTHREAD thread=128, kill
MTHREAD thread=0, create, cmd='TELL 0', period=5
MTHREAD thread=0, kill
MTHREAD ?
