# A SAVE name ends at its first blank, as every file name does: the file
# written is the part before the blank with the model extension, and the
# line that says it was saved names that file, which GET reads back.
LINES;A (0,0,0),(10,0,0);;
SAVE 'My Part';
KILL all
GET $My
COUNT
