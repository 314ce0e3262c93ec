# A bookmark holds nothing of the fragments skipped while it was written, so
# a step that leaves such a bookmark, or reaches one, leaves those fragments
# as they are even when the skip list has since been emptied: a line on
# them is not deleted, since no bookmark in between could give it back.
UNDO ON
UNDO skip=6
FRAGMENT 6
LINES;A (0,0,0),(0,6,0);;
FRAGMENT 1
LINES;A (0,0,0),(0,1,0);;
BOOKMARK
UNDO skip=300
UNDO
TELL 'back from a bookmark that skipped fragment 6: its line stays'
CHECK all, l
REDO
TELL 'forward again: both lines'
CHECK all, l
FRAGMENT 6
LINES;A (0,0,0),(6,0,0);;
FRAGMENT 1
LINES;A (0,0,0),(1,0,0);;
BOOKMARK
UNDO
TELL 'back to the bookmark that skipped fragment 6: both lines of fragment 6 stay'
CHECK all, l
REDO
TELL 'forward again: all four lines'
CHECK all, l
