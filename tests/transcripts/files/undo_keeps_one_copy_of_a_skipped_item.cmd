# A line that a bookmark holds and whose fragment is skipped afterwards
# stays once when UNDO or REDO restores that bookmark: the line in the model
# is left as it is and the bookmark's copy of it is not added again.
UNDO ON
UNDO skip=3\5, 9
FRAGMENT 6
LINES;A (0,0,0),(0,5,0);;
BOOKMARK
FRAGMENT 3
LINES;A (0,0,0),(0,0,3);;
UNDO
TELL 'fragments 3 to 5 and 9 skipped'
CHECK all, l
UNDO skip=6
BOOKMARK
FRAGMENT 3
LINES;A (0,0,0),(3,0,0);;
FRAGMENT 6
LINES;A (0,0,0),(6,0,0);;
UNDO
TELL 'fragment 6 skipped: its lines stay, each once'
CHECK all, l
REDO
TELL 'forward again: each line once'
CHECK all, l
UNDO skip=3, 6
UNDO
TELL 'fragments 3 and 6 skipped: back, every line once'
CHECK all, l
REDO
TELL 'and forward, every line once'
CHECK all, l
