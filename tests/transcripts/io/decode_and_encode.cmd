NUMERICS V1\V3, A
STRINGS S1\S3, TX, E[4]
POINTS PT
DECODE '1, 2 ,3' : V1\V3
TELL V1, V2, V3
A = 9
DECODE '5' : V1, A
TELL V1, A
DECODE 'alpha beta gamma' : TX, l S2
TELL TX
TELL S2
DECODE 'x "quoted, text" y' : TX, TX
TELL TX
PT = (1,2,3)
ENCODE E[2] = 'x', 42, PT
TELL E[2]
ENCODE S1 = 'one'
TELL S1
DECODE 'x' : A
IFERROR TELL 'not a number'
S3 = 'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz'
ENCODE E[1] = S3, S3
TELL LEN(E[1]), E[2]
