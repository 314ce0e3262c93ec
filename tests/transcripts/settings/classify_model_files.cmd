# CLASSIFY with a name shows or changes the description a model file keeps
# in its header: ".mod" is added to a name without one, a text is cut to
# eight characters, an empty text writes the blank description (shown as
# "**"). A file of the other byte order takes the text the same way. A
# missing file, one that is no model file and one without a description
# record are refused with the IF-error flag and stay as they were.
# CLASSIFY on and off still set the classification switch.
STRINGS S1
LINES;A (0,0,0),(10,0,0);;
SAVE part;
CLASSIFY part
CLASSIFY part = PUMPS
S1 = CLAS('part')
CLASSIFY part.mod
CLASSIFY 'part'
CLASSIFY part = LONGERTHANEIGHT
S1 = CLAS('part')
CLASSIFY part =
CLASSIFY part
CLASSIFY data/bracketbe
CLASSIFY data/bracketbe = VALVES
S1 = CLAS('data/bracketbe')
CLASSIFY data/missing
IFERROR TELL 'missing refused'
CLASSIFY data/notmodel
IFERROR TELL 'not a model file refused'
CLASSIFY data/nodesc = X
IFERROR TELL 'no description record refused'
CLASSIFY on; CLASSIFY off
CLASSIFY
