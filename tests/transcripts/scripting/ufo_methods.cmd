# Solid objects from a script: a box loaded twice on two fragments, a
# point tested against it inside, on its face and outside, the two
# combined by a boolean whose operator is the first character of its text;
# an unknown operator, a missing or empty name and a name that would end
# the statement load or write nothing. The box measured in millimetres:
# its mass leaves the centre of gravity in the exchange point.
kolvar on
u = Ufo.load(name="data/box", layer=3); d = Ufo.info(u); print(d['Type'], d['Layer'], d['BoxMin'], d['BoxMax'])
v = Ufo.load(name="data/box", layer=4)
print([Computation.pointInBody(u, x, 210, 302) for x in (105, 100, 0)])
Ufo.boolean(name="both", f1=3, op="||", f2=4)
Ufo.boolean(name="none", f1=3, op="+", f2=4)
Ufo.boolean(name="bracket", f1=-1, op="|", f2=4)
print(Ufo.load(name=""), Ufo.load(), Ufo.load(name="a;KILL all"), Ufo.boolean(f1=3))
print(Ufo.info(Entity.line(p=[(0,0,0),(1,0,0)])), Stack.count("all"))
Stack.set(5); w = Ufo.load(name="data/box"); Select.all()
m = Computation.mass(u=1); print(sorted(m), m["Mass"], Velko.getpoint("Py___P1___") == list(m["Center of gravity"]))
print(Computation.volume(u=1), Computation.area(u=1))
kolvar off
