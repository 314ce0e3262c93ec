MENU
VIEWPORT
CHOICE
TELL 'after the obsolete words'
BUILD;TELL 'after BUILD on its line'
VIEWPORT q1
HINT;TELL 'after HINT on its line'
