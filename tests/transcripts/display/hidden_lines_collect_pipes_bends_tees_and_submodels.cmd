# HIDE collects a cylinder, a bend, a tee and a submodel placed twice
# through the tessellation of curved items and draws them, and the items
# the submodels were read into are gone again (COUNT is unchanged).
PIPES;A (0,0,0),(1000,0,0),(1000,1000,0);;
SAVE hlpipes, 'pipes with a bend'
KILL all
PIPES;A (0,0,0),(2000,0,0),A (1000,1000,0),(1000,0,0);;
MOVE (0,0,600)
GET hlpipes, p
MOVE (0,0,1200)
GET hlpipes, p
COUNT
ISOMETRIC 1
FIT
HIDE
IFERROR TELL 'never shown: HIDE draws'
COUNT
SHADE
COUNT
