NUMERICS J, K
FOR J = 3, 1, -1; TELL 'down', J; NEXT J
TELL 'after the loop', J
FOR J = 1, 0, -0.25; TELL 'quarters', J; NEXT J
FOR J = -1, -3, -1; TELL 'below zero', J; NEXT J
FOR J = 2, 2, -1; TELL 'once', J; NEXT J
FOR J = 1, 5, 2; TELL 'up', J; NEXT J
DO data/loops_down.mac
