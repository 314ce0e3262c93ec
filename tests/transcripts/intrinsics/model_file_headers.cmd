# The model-file intrinsics: FORMAT gives the layout ("12" for the current
# one), CLAS and SFB the description, SIZE the box corners, DATE and TIME
# the day and time of the file's last change. The file functions take
# the file name as written, without quotes. A file of the other byte
# order reads the same; a missing file or one that is no model file fails.
STRINGS S1\S3
POINTS P1\P2
NUMERICS V1
LINES;A (0,0,0),(10,0,0),(10,20,5);;
SAVE saved;
S1 = FORMAT(saved)
S1 = CLAS('saved')
P1 = SIZE('saved')
TELL 'saved box', P1, P2
S1 = FORMAT(data/bracket)
S1 = CLAS('data/bracket')
S1 = SFB(data/bracket.mod)
P1 = SIZE('data/bracket')
TELL 'box', P1, P2
S1 = FORMAT(data/bracketbe)
S1 = CLAS('data/bracketbe')
P1 = SIZE('data/bracketbe')
TELL 'swapped box', P1, P2
V1 = LEN(DATE(data/bracket))
V1 = CPOS(DATE(data/bracketbe), '-')
V1 = CPOS(TIME(data/bracketbe), ':')
S1 = FORMAT(data/missing)
S1 = CLAS('data/missing')
P1 = SIZE('data/missing')
S2 = DATE(data/notmodel)
S1 = FORMAT(data/notmodel)
