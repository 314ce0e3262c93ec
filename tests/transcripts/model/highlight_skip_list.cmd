# HIGHLIGHT skip= keeps picks off the items of the fragments listed; -1
# empties the list; a value out of 0..256 prints its range and adds
# nothing. HIGHLIGHT alone redraws the selection (nothing to see here).
FRAGMENT 1
LINES;(0,0,0),(10,0,0);;
FRAGMENT 2
MOVE (0,0,0)
LINES;(0,1,0);;
HIGHLIGHT
HIGHLIGHT skip=2
NEAREST (0,0.9,0), l
WHAT
HIGHLIGHT skip=-1
NEAREST (0,0.9,0), l
WHAT
HIGHLIGHT skip=(1\2, 5)
NEAREST (0,0.9,0), l
IFERROR TELL 'both fragments skipped'
HIGHLIGHT skip=300
NEAREST (0,0.9,0), l
WHAT
HIGHLIGHT skip=2\1
NEAREST (0,0.9,0), l
WHAT
