NUMERICS COUNT
COUNT = 0
MTHREAD thread=3, create, cmd='COUNT = COUNT + 1', period=20
SLEEP 0.3
MTHREAD thread=3, kill
IF COUNT >= 2 & <= 20 : TELL 'the thread ticked while the program slept'
COUNT = 0
SLEEP 0.1
TELL 'no ticks after the kill:', COUNT
