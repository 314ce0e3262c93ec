# LINES, SAVE with a description, a fresh stack, GET of the name in another
# case: the same items come back, and the description file holds the text.
LINES;A (0,0,0),(10,0,0),(10,10,0),(0,0,0);;
SAVE Part, 'first line', 'second'
STACK 2
GET $PART
M2ASCII copy
TYPE copy.asc
TYPE part.des
GET part
IFERROR TELL 'never shown: the reference was made'
