# UNDO skip= keeps the items of the listed fragments out of the undo
# bookmarks, so that an UNDO leaves them as they are. A range runs from its
# first to its last fragment, a backward range adds nothing, a fragment out
# of range prints the range and adds nothing, and the list holds every
# fragment once at most: a second full range is cut. Each skip= replaces
# the list; a bookmark written under the earlier list still leaves its
# fragments alone, for it holds nothing of them.
UNDO skip=0\256, 0\256
UNDO ON
FRAGMENT 1
LINES;A (0,0,0),(1,1,0);;
UNDO
TELL 'every fragment skipped: the line stays'
CHECK all, l
UNDO skip=3\5, 9, 8\7, 300
FRAGMENT 6
LINES;A (0,0,0),(0,5,0);;
BOOKMARK
FRAGMENT 3
LINES;A (0,0,0),(0,0,3);;
FRAGMENT 4
LINES;A (0,0,0),(0,0,4);;
FRAGMENT 5
LINES;A (0,0,0),(0,0,5);;
FRAGMENT 6
LINES;A (0,0,0),(0,0,6);;
FRAGMENT 7
LINES;A (0,0,0),(0,0,7);;
FRAGMENT 8
LINES;A (0,0,0),(0,0,8);;
FRAGMENT 9
LINES;A (0,0,0),(0,0,9);;
UNDO
TELL 'fragments 3 to 5 and 9 skipped'
CHECK all, l
UNDO skip=7
FRAGMENT 7
LINES;A (0,0,0),(7,0,0);;
FRAGMENT 3
LINES;A (0,0,0),(3,0,0);;
UNDO
TELL 'fragment 7 skipped'
CHECK all, l
FRAGMENT 1
LINES;A (0,0,0),(1,0,0);;
BOOKMARK
FRAGMENT 3
LINES;A (0,0,0),(3,3,0);;
FRAGMENT 7
LINES;A (0,0,0),(7,7,0);;
UNDO
TELL 'back to a bookmark of fragment 7 skipped alone: the new line on fragment 3 goes'
CHECK all, l
