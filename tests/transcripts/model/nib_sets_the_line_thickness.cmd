# NIB gives the partition's lines a thickness number (the width of the pen's
# tip); 0 gives them back their pen's own thickness; 256 is out of range.
LINES;(0,0,0),(10,0,0);;
LINES;(0,5,0),(10,5,0);;
PARTITION uid=101
NIB 4
CHECK all, l
NIB 0
CHECK partition, l
NIB 256
IFERROR TELL 'NIB 256 refused'
SKIP
IFERROR TELL 'SKIP failed'
TELL 'done'
