# MODIFY w= gives the partition's dimensions the offsets of their line from
# the measured points (the lengths of the extension lines), worked out as
# DIMENSION's w= does: w=2 lists as a dimension built with w=2; a second
# value offsets the second end; w=0 puts the line back on the measured
# points. The long listing shows the line's ends and the text position.
DIMENSION; s=(0,0,0), e=(10,0,0), '#';;
DIMENSION; s=(0,0,0), e=(10,0,0), w=2, '#';;
PARTITION uid=101
MODIFY w=2
CHECK all, l
MODIFY w=2, 5
CHECK partition, l
MODIFY w=0
CHECK partition, l
