# Attribute values out of range are refused with their messages; the
# statement goes on.
MOVE (0,0,0)
LINES fragment=300;(1,0,0);;
LINES 12, interactive;(2,0,0);;
LINES;m0,(3,0,0);;
LINES;$ 256,(4,0,0);;
MOVE (0,0,0)
FACES colour=256, tile=17, hatch=257, render=70000;(10,0,0),(10,10,0),(0,0,0),no;
TELL 'the statements went on', C
