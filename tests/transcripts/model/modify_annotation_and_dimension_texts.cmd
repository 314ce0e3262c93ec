# MODIFY text= gives the partition's annotations and dimensions new text
# lines: "text=a" makes the whole text one line, "text=n" replaces line n
# (the line after the last adds one, a line further on is refused with
# IF-error). SAVE and GET keep the new texts; UNDO brings back the texts of
# the bookmark before the changes.
STRINGS S1
UNDO ON
ANNOTATE; s=(0,0,0), 'OLD ONE', 'SECOND';;
DIMENSION; s=(0,0,0), e=(30,0,0), 'L=#';;
BOOKMARK
PARTITION uid=101
MODIFY text=a, 'NEW TEXT'
S1 = TEXT(-1)
S1 = TEXT(-2)
MODIFY text=2, 'LINE TWO'
S1 = TEXT(-2)
MODIFY text=4, 'X'
IFERROR TELL 'no line 4'
PARTITION uid=102
MODIFY text=1, 'D=#'
S1 = TEXT(-1)
ALL
SAVE texts;
KILL all
GET $texts
CHECK all
PARTITION uid=103
S1 = TEXT(-1)
S1 = TEXT(-2)
PARTITION uid=104
S1 = TEXT(-1)
UNDO
CHECK all
PARTITION uid=101
S1 = TEXT(-1)
S1 = TEXT(-2)
PARTITION uid=102
S1 = TEXT(-1)
