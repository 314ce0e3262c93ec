# SELECT, NEAREST, INCLUDE, EXCLUDE and IDENTIFY at a typed point: the item
# nearest to the point among the types asked for, within the selection
# tolerance (NEAREST at any distance); the result variables get the picked
# point, the item id and its description; "buffer" parks the picked item.
# Without a type a submodel at the point is taken, else the item there.
LINES 1;(0,0,0),(10,0,0);;
MOVE (20,0,0)
FACES 2;(30,0,0),(30,10,0),(20,0,0),no;
MOVE (0,5,0)
LINES 1;(10,5,0);;
SELECT (5,0.1,0), l
WHAT
SELECT (5,4.9,0), l
WHAT
SELECT (25,3,0), f
WHAT
INCLUDE (5,0.1,0), l
QCHECK partition
EXCLUDE (25,3,0), f
QCHECK partition
SELECT (100,100,100), l
IFERROR TELL 'no item within reach'
QCHECK partition
NUMERICS ID
STRINGS WHICH
POINTS Q
NEAREST (4,-50,0), l, ID, WHICH, Q
TELL ID, WHICH
MOVE Q
TELL C
IDENTIFY (29,5,0), 1
SELECT (5,0,0)
IFERROR TELL 'only submodels without a type'
WHAT
SELECT (5,0.1,0), l, buffer
COUNT ID
TELL 'items outside the buffer', ID
UNBUFFER
COUNT ID
TELL 'items after UNBUFFER', ID
