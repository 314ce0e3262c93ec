# UPDATE brings a model in for updating; SAVE alone writes it back and ends
# the update state, so a second SAVE alone has no name. The empty line after
# SAVE part answers its description prompt with no description. Placement
# options of every form are taken.
LINES;A (0,0,0),(10,0,0),(0,0,0);;
SAVE part

STACK 3
UPDATE part
LINES;A (0,0,0),(0,7,0),(0,0,0);;
SAVE
SAVE
IFERROR TELL 'no model in update'
STACK 4
GET $part
M2ASCII updated
TYPE updated.asc
GET part, P12, tr, r, i=1, o=2, x=2, e=3, f=5, m=3, $=0, t=2, col=9
GET part, a=[(1,0,0),(0,1,0)] r10, PX
GET part, a=45 r30, rol=5, p
IFERROR TELL 'never shown: every form was taken'
