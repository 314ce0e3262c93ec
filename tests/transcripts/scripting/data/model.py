# A script changes, measures and exchanges the model: a 3-4-5 line moved
# by 10 in x and measured (in millimetres, then in metres, the default),
# the colour and dash tables set and read back, the line written to a DXF
# file, an interpolated curve written to a BREP file and both read back
# into stacks of their own.
line = Entity.line(p=[(0,0,0),(3,4,0)])
Select.all()
Modify.shift((0,0,0), (10,0,0))
print(Entity.info(line)['Cpts'])
print(Computation.length(u=1), Computation.length())
Select.setPartition(0)
print(Computation.length(u=1))
Color.set(7, (100, 50, 0))
print(Color.get(7))
Dash.set(3, (1, 2, 3, 4, 5, 6))
print(Dash.get(3))
Autocad.save(s=1, name="out.dxf")
Stack.set(2)
Nurbs.interpolate(p=[(0,0,0),(1,1,0),(2,0,0),(3,1,0)])
Nurbs.save(name="c.brep")
Stack.set(3)
Nurbs.get(name="c.brep", app=0)
Select.all()
print(Select.info()["Type"], Select.info()["GeomType"])
Stack.set(4)
Autocad.get(name="out.dxf", app=0)
Select.all()
print(Stack.count("all"), Select.info()["Type"], Select.info()["Cpts"])
