# STATUS 4 lists the point variables and point arrays, STATUS 5 the
# numeric and string variables and arrays, each kind in name order, an
# array element by element (empty texts left out). The scripting layer's
# exchange variables (names beginning PY___) stay out while no Python
# interpreter runs. file= writes the listing to a file as well (".dat"
# added).
NUMERICS ZETA, ALPHA, PY___HIDDEN, A[3]
STRINGS NAME, EMPTY, TX[3]
POINTS PB, PA
ZETA = 2.5
ALPHA = 1
PY___HIDDEN = 7
A[1] = 10; A[2] = 20; A[3] = 30
NAME = 'widget'
TX[1] = 'first'; TX[3] = 'third'
PB = (1,2,3); PA = (4,5,6)
STATUS 4
STATUS 5
: rm -f state.dat
STATUS 5, file='state'
TYPE state.dat
# An unquoted name is a file name too, even when it reads like one of the
# statement's words, and p may stand beside it.
: rm -f st.dat all.dat
STATUS 4, file=st
STATUS 4, p, file=all
: ls st.dat all.dat
