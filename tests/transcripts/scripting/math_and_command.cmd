# Math on points given as tuples (angles in degrees whatever the angle
# unit), and the statements the module Command drives.
kolvar on
print(Math.ang((0,0,0), (0,0,5)), Math.ang((0,0,0), (0,-1,0)))
print(Math.ang3((1,0,0), (0,0,0), (0,1,0)), Math.ang3((1,0,0), (0,0,0), (1,0,0)), Math.ang3((1,0,0), (0,0,0), (-1,0,0)))
print(Math.dirc((1,2,3), (1,2,3)), Math.dirc((0,0,0), (0,3,4)))
print(Math.dot((1,2,3), (4,5,6)), Math.cros((1,0,0), (0,1,0)))
print(Math.norm((0,0,0), (1,1,1), (2,2,2)), Math.norm((0,0,5), (1,0,5), (0,1,5)))
print(Math.onit((10,0,0), (0,0,0), (10,0,0)), Math.onit((20,0,0), (0,0,0), (10,0,0)), Math.onit((5,1,0), (0,0,0), (10,0,0)))
print(Math.midpoint((0,0,0), (2,4,6)), Math.move((1,2,3), (0,0,2), 1.5), Math.perp((5,5,0), (0,0,0), (10,0,0)))
Math.radians(); print(Math.ang((0,0,0), (0,1,0))); Math.degrees()
Math.significance(13)
Math.significance(-1)
Math.significance(2); Velko.parse("TELL 2/3"); Math.significance(4)
Math.dist([0,0,0], (1,1,1))
Math.dist((0,0,0))
Command.polygon(1, "x", 2)
Command.where("1; TELL 'injected'")
Command.where("a" * 129)
Command.flood(hatch=3)
Command.flood(p=[0,0,0])
Command.firmwareDash(1, 2, 3); Command.softwareDash()
kolvar pau
# FLOOD around a seed inside a square, and the intersection of two faces.
LINES;A (0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0);;
MOVE (20,0,0)
FACES;(30,0,0),(30,10,0),(20,10,0),(20,0,0),no;
MOVE (25,5,0)
FACES;(35,5,0),(35,15,0),(25,15,0),(25,5,0),no;
kolvar sta
Command.flood(p=(5,5,0), hatch=2, tol=0.0)
Command.polygon(102, "&&", 103)
kolvar pau
LAST 2
CHECK partition, l
TELL 'the current point is kept', C
