ATTRIBUTE 2\4, 7, on
ATTRIBUTE 11, on
ATTRIBUTE 0\3, off
ATTRIBUTE 5\2, on
ATTRIBUTE 3
ATTRIBUTE ?
TEXT
TEXT partition
TEXT background
TEXT off, display
TEXT on
TEXT short
TEXT long
TEXT sideways
TELL 'done'
