# Three lines; a meet along a line that crosses two of them; a pick at a
# point, then one the user does not answer; latching; the buffer.
a = Entity.line(p=[(0,0,0),(10,0,0)])
b = Entity.line(p=[(0,5,0),(10,5,0)])
c = Entity.line(p=[(0,9,0),(10,9,0)])
for met in Select.meetL(start=(5,-1,0), end=(5,6,0)):
    print("met", met["Type"], met["SelectedType"], met["Intersection"], met["Start"], met["End"])
print("partition", Stack.count("p"))
print("picked", Select.select(p=(3,9.1,0))["Id"])
print("cancelled", Select.select())
print("latched", Select.latch(p=(9.9,0.1,0), c=["E"]))
Stack.buffer("p")
print("buffered", Stack.count(""))
Stack.unbuffer("r")
print("back", Stack.count(""))
Select.pack("sideways")
