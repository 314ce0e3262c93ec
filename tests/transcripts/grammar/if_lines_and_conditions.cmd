NUMERICS V1
STRINGS S1
POINTS P1, P2
V1 = 3
IF V1 > 1 & < 5 : TELL 'between'
V1 = 6
IF V1 > 1 & < 5 : TELL 'between'; TELL 'same line'
IF V1 = 1 | = 6 : TELL 'one or six'
IF (V1 > 5) & (V1 < 7) | V1 = 0 : TELL 'grouped'
IF V1 <> 6 : TELL 'unequal'
IF V1 >= 6 : TELL 'not less'
IF 0.1 + 0.2 = 0.3 : TELL 'within a millionth'
P1 = (1,1,1)
P2 = (2,2,2)
IF P1 < P2 : TELL 'point less'
IF (1,3,1) > P2 : TELL 'point greater'
IF P1 = (1,1,1) & V1 = 6 : TELL 'point and number'
S1 = 'abc'
IF S1 = 'ABC' : TELL 'text equal'
IF S1 = *'ABC' : TELL 'exact case'
IF S1 = abc : TELL 'raw operand'
IF S1 < 'abd' & V1 > 5 : TELL 'text less'
TELL 'done'
