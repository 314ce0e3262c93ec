# Model files take their description files along through COPY, RENAME and
# DELETE; a RENAME onto an existing model changes nothing; PROTECTION
# reports the rights of a file and stores their text in a variable.
: rm -f a.mod a.des b.mod b.des c.mod c.des
STRINGS S1
LINES;A (0,0,0),(10,0,0);;
SAVE a
the description of a

SAVE b;
: chmod 0644 a.mod
PROTECTION a, S1
TELL S1
COPY a, c
TYPE c.des
RENAME c, b
IFFILE c; TELL 'c is still there'
TYPE c.des
DELETE a
IFFILE a; TELL 'a is still there'
IFERROR TELL 'a is gone'
TYPE a.des
