# GET of a file that does not exist reports it and flags the error.
GET missing
IFERROR TELL 'no such model'
UPDATE of
IFERROR TELL 'three letters are needed for off'
