DO data/ask.mac
2 +
, (1,2,3), first
3 * 4, (1,2,3), first
maybe
n
7*3
TELL 'keyboard again'
