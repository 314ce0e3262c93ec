SOUND sound=2, file=bell
SOUND sound=17
SOUND sound=2, volume=100, play
SOUND ?
TELL 'after the sounds'
