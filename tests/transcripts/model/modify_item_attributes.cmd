# MODIFY changes the attributes of the partition's items only: the pen
# parts (a pen or thickness of 0 cannot be given to drawn items), fill,
# fragment; a value out of range is refused and the rest still applied;
# bare values continue the option before them ("-" when none is open);
# attributes the items cannot take here, and the node marker, are named in
# an "(E) " or "(W) " line.
MOVE (0,0,0)
LINES;(0,0,0),(10,0,0);;
LINES;(0,5,0),(10,5,0);;
MODIFY m=5
PARTITION uid=101
MODIFY m=5
CHECK all, l
MODIFY m=7, $=2, thickness=3, fragment=4
CHECK partition, l
MODIFY $=0, m=300, fragment=9
CHECK partition, l
MODIFY m=0
MODIFY w=3, 4, 5
MODIFY <>=2.5, 1
MODIFY a3=ABC, DEF, 5
MODIFY justification=LQ
MODIFY ar1=tto, ar2=zzz
MODIFY gnode=square
MODIFY gnode=blob
