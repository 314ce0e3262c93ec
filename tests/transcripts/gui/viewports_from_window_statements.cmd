NUMERICS V1, V2
SET windows=on
WINDOW 2, s=0.5,1,0,0.5, 'Side'
WINDOW 3, s=q1
WINDOW ?
WINDOW c(V1)
WINDOW 2, e
WINDOW c(V2)
TELL 'current before and after', V1, V2
WINDOW 9
WINDOW 2, d
WINDOW 3, d
WINDOW 1, d
WINDOW ?
