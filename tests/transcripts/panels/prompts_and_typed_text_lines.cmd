NUMERICS V1
STRINGS S1, S2, S7
POINTS P1
PROMPT prompt='Size', 10, default='4' : V1, S1
12, word
TELL V1, S1
PROMPT prompt='Where' : P1, l S2
(1,2,3), rest of, the line
TELL P1
TELL S2
PROMPT 'Again' : (s) S1, l 7
ab, cd
TELL S1, S7
PROMPT 'Number' : V1
abc
5
TELL V1
NOTIFY type=inf, title='Typed'
'first', 2
'second'

NOTIFY
'never shown'
!
TELL 'after the dropped box'
MHINT
'hint one'
'hint two'

NOTIFY; 'one line';;
FILE S1, title='Pick'
FOLDER S2, description='a,b', change
POPUP missing.men
