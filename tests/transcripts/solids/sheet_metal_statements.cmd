# The sheet-metal statements collect their options and check them: each
# option word once, ADDBEND's slopes strictly between -90 and 90 and its
# bend type 0, 1 or 2 (a value outside is refused and the rest of the
# statement still read), and each statement's own completeness rule.
SHMANA face=3, thickness=2
SHMANA face=3
ADDBEND edgelabel=2, radius=5, sl1=90, type=3, sl2=-10
ADDBEND edgelabel=2
EDTBEND shm=1
EDTBEND angle=0
INSBEND cont=1, radius=2, start=(0,0,0),(1,0,0), end=(0,1,0),(1,1,0)
INSBEND start=(0,0,0),(1,0,0)
SATSAVE file=part.sat
SHMERGE shm1=1, shm2=2, cont1=1, cont2=1, edge1=1, edge2=2, radius=3, angle=90
SHMERGE shm1=1, shm2=2, cont1=1, cont2=1, edge1=1, edge2=2, radius=3
CUTIT edge=1, spacing=0
FOLD bend=2
SHSPLIT shmid=1, bend=2
BENDIT edge=1, radius=2, funcl='left', funcr='right'
BENDANA face=1, mat='steel'
SHMANA face=1, face=2
