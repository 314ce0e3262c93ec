ENVIRONMENT SOUND_DEVICE=null
SOUND sound=2, file='data/Bell'
SOUND init
SOUND init
SOUND sound=2, file='data/Bell'
SOUND sound=2, file='data/Bell'
SOUND sound=3, file='data/packed'
SOUND sound=4, file='data/short'
SOUND sound=17
SOUND sound=2, volume=100, play
SOUND sound=2, volume=-100
SOUND sound=5, volume=-100
SOUND sound=2, play
SOUND ?
SOUND terminate
TELL 'after the sounds'
