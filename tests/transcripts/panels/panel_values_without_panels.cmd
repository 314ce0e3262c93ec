NUMERICS V1\V8, H
V1 = INFOPANEL(3)
TELL V1, V2, V7
H = PANEL(3, 1)
TELL H
@Options;1,0,0,4,1,0,1,1,'Run':do run
@Options;%
