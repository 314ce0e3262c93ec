# STACK above 16 or below 0 is refused; STACK 0 is no stack; an option word of another
# statement is a syntax error; option values out of range go on.
STACK 17
STACK -2
STACK 0
GET part, append
GET part, m=0
TELL 'the statement went on'
SAVE ON, 257
IFERROR TELL 'interval refused'
SAVE ON, 10, backup
