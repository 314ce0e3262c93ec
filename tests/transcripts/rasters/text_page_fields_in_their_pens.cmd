# A text file shown as a page: its plain text in pen 1, the field
# "M8x40" (colour code 3, columns 6 to 10 of row 2) in pen 3's green and
# "12" (code A, pen 10) in its colour, seen in a picture of the window.
# FIELD finds each field by the row and a column it covers; a cell
# between fields gives nothing, a field left open runs to the line's end.
# A file that cannot be read, or two files, are refused; after RESET
# FIELD has no page to look at.
STRINGS S1
NUMERICS V1\V4
TYPE data/fields.txt, page
PICTURE page.bmp
: /usr/bin/python3 data/cells.py page.bmp 36,15,65,27 6,15,29,27 108,15,119,27 36,28,65,40
FIELD 2, 8, S1, V1
TELL 'field', S1, V1, V2, V3, V4
FIELD 2, 19, S1, V1
TELL 'field', S1, V1, V2, V3, V4
FIELD 2, 12, S1, V1
TELL 'between', S1, V1, V2, V3, V4
FIELD 4, 15, S1, V1
TELL 'open', S1, V1, V2, V3, V4
TYPE data/nothing.txt, page
TYPE data/fields.txt, data/fields.txt, page
FIELD 2, 8, S1, V1
TELL 'still', S1
RESET
FIELD 2, 8, S1, V1
