POINTS P1
NUMERICS V1
TOOLBAR p=2
TOOLBAR off
TOOLBAR on, p=2
TOOLBAR on, p=2, file=bar.xml
TOOLBAR off, p=2
RIBBON pos=0, file=ribbon.xml
RIBBON add='x', gallery
RIBBON gallery, add='entry', action='tell 1'
RIBBON gallery, action='x'
RIBBON label=on
SPLASH text='Starting'
SPLASH off
THEME 3
XEVENT on
XEVENT enable=3, enable=4
XEVENT disable=2000
SHAPE cur=156
SHAPE cur=5
WINFONT name='', height=-5
GIN start=(1,2,3), pick
DYNAINPUT mode=2, w1=10
DYNAINPUT mode=1, bcol=(100, 0, 50)
DYNAINPUT mode=1, w1=10, bcol=(100, 0, 50)
POLLING os=V1, op1=P1, op2=P1, wp=(1,2,3),(4,5,6), prompt='Pick'; 'polled';;
POLLING sin=P1; 'x';;
