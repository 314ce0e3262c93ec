# SET tell=list, n sends TELL's texts to list window n as new last lines
# (seen in its dump); while window n is not open they are refused with a
# line and shown on the terminal, as after SET tell=std.
LIST w=3, file='data/plain.lst'
SET tell=list, 3
TELL 'four'
TELL 'five', 6
SET tell=std
LIST w=3, dump='shown.txt'
TYPE shown.txt
SET tell=list, 4
TELL 'no list window 4 is open'
SET tell=std
TELL 'back on the terminal'
