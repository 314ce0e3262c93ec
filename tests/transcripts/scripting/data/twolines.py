# Two lines through the command language, and a distance.
Velko.parse("LINES;(0,0,0),(30,40,0);;")
Velko.parse("LINES;(0,10,0),(10,10,0);;")
print(Math.dist((0, 0, 0), (30, 40, 0)))
