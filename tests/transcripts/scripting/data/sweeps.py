# Sweeps through the module Nurbs: the square profile (item 102) extruded
# as a body and as a shell, the upright curve (item 104) through its
# middle revolved a quarter turn about the z axis and used as the spine of
# the profile; what the constructions refuse makes nothing (None). The
# curve describes itself as a straight line of two points.
body = Nurbs.extrusion(e=102, body=1, p1=(0,0,0), p2=(0,0,5))
d = Entity.info(body)
print(body, d['Type'], d['BoxMin'], d['BoxMax'])
shell = Nurbs.extrusion(e=102, p1=(0,0,0), p2=(0,0,5))
print(shell, Entity.info(shell)['Type'])
print(Nurbs.revolution(e=104, p1=(0,0,0), p2=(0,0,1), a=90.0))
print(Nurbs.revolution(e=104, p1=(0,0,0), p2=(0,0,1), a=0.0))
print(Nurbs.revolution(e=104, p1=(0,0,0), p2=(0,0,1)))
swept = Nurbs.sweep(s=104, e=102, body=1)
d = Entity.info(swept)
print(swept, d['Type'], d['BoxMin'], d['BoxMax'])
print(Nurbs.sweep(s=102, e=104))
print(Nurbs.extrusion(e=999, p1=(0,0,0), p2=(0,0,5)))
d = Entity.info(104)
print(d['GeomType'], d['Degree'], d['NP'], d['NK'])
