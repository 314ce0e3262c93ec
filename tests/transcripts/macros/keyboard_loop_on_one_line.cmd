NUMERICS COUNT
FOR COUNT = 1, 3; TELL 'turn', COUNT; NEXT COUNT
FOR COUNT = 1, 2
NEXT COUNT
TELL 'a loop cannot go back to an earlier line, COUNT is', COUNT
