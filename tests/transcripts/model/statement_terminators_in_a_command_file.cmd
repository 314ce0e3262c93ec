# A model statement ends at its terminator: the next statement, on the same
# line after ";" or on the next line, runs as typed.
DO data/terminators.mac
COUNT;TELL 4
