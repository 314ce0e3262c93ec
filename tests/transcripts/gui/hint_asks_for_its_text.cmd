HINT
abc
HINT
!
HINT
'first line', <1+1>
TELL 'after the hints'
