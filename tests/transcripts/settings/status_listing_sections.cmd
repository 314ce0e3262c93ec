# STATUS lists the sections it is given, in their order whatever the order
# typed: none means the workspace summary alone, `a` (all) every section;
# a number outside 1..10 prints the range message and lists nothing at
# all, not even the sections before it. The BACKGROUND items are counted;
# the view section gives eye, focus, distance, elevation and azimuth (a
# plan view looks straight down); the switches, the recovery save, the
# model in update and the defaults follow the statements that set them;
# the word records are not kept here; p without a listing file says so
# and lists on the screen.
LINES;A (0,0,0),(10,0,0),(10,20,5);;
LINES;A (0,0,0),(-5,0,0);;
LAST 1
BACKGROUND partition
STATUS
STATUS a
STATUS 3, 12
IFERROR TELL 'refused'
STATUS 0
STATUS 3
RUBOUT off; VANE on
SAVE ON, 5, backup
STATUS 10, 9
PEN 3; DEFAULT c=2.5
STATUS 7
UNITS cm; DEGREES
SAVE part;
UPDATE part
STATUS 2, 6
DASH 4 = 2, 1
STATUS 8
EYE (100,-100,100)
STATUS 3, p
