# The rendering statements are read and checked but change nothing: each
# option word once (LIGHT's "on" and "off" up to three times), values of
# their own kinds, REGENERATE without options, VRESET alone and the rest
# of its line left to the statement loop. Malformed ones are refused.
NUMERICS V1
LIGHT on, off, on, typ=2, col=(1,0.5,0), pos=(0,0,10), sha=on, out=lamp, ?
REGENERATE
REGENERATE sub=1,2,3,4, vis=a, opt=on, cle=off, sts=V1
REDISPLAY sub=j, mod=2
IMAGE fil='x.tif', vis=p, xsiz=100, reg=on, opt=off
TRANSPARENCY cov=0.5, sta=1
TRANSPARENCY ver=on
BACKDROP dup=on, ver=off, bkc=(0,0,0), var=V1
STATE sta=1, pat=2, ?
SPACE upv=(0,0,1), sca=2
PATTERN bo1=(1,1,1), fil='p', var=V1, siz=3
FOREGROUND fco=(1,1,1), nea=-2
REFLECTANCE spc=(1,1,1), rfr=0.5
LIGHT res=-4
VRESET; TELL 'after VRESET'
LIGHT
IMAGE ?
DISPLACEMENT on
LIGHT int=1, int=2
REDISPLAY sub=1,2
TELL 'done'
