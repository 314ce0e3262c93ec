MENU
VIEWPORT
CHOICE
TELL 'after the obsolete words'
