NUMERICS V1\V8
PANEL panel=6, pin=1, row=2, columns=4, col1=(100, 50, 0), col2=(0, 0, 100)
V1 = INFOPANEL(6)
TELL V1
PANEL off, panel=6
V1 = INFOPANEL(6)
TELL V1
PANEL panel=6, pin=1, col1=5
PROMPT prompt='Size' : V1
7
TELL V1
LIST panel=1
