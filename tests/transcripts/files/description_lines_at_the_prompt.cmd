# SAVE with a name asks for a description: the lines typed after it, up to
# an empty line, go into the description file. Texts are evaluated, a line
# that begins with a command word is still a description line, and a line
# that is only "!" deletes the description file; SAVE p asks as well. ";"
# after the name and a comma with nothing after it end the statement
# without a description.
STRINGS S1
S1 = 'rev'
LINES;A (0,0,0),(10,0,0),(0,0,0);;
SAVE part
Lines of the part
S1 // 'ision', <2>
(CODE1234)

TYPE part.des
SAVE other
first line, kept until the answer below
!
TYPE other.des
IFERROR TELL 'no description file for other'
SAVE p sub
description of the p form

TYPE psub.des
SAVE third;
TELL 'third saved without a question'
SAVE fourth,
TELL 'fourth saved without a question'
