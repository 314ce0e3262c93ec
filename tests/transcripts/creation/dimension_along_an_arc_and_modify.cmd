# A dimension whose end is an arc, "e= ac(...)", measures along that arc:
# its points are the arc's start, middle and end (the long listing puts the
# arc's centre first and the text position last); an arc that cannot be
# built builds no dimension. MODIFY of a dimension's
# arrows (shape and size), marks, triangle mode and text side changes the
# item, as the long CHECK listing shows, and so does the extension-line
# gap of "doff=".
DIMENSION; e=ac(center=(0,0,0), start=(10,0,0), end=(0,10,0)), '#';;
CHECK all, l
DIMENSION; e=ac(center=(0,0,0), start=(10,0,0), end=(20,0,0)), '#';;
COUNT
PARTITION m=1
MODIFY <=4, 3.5, >=7, ar2=tto, fill=2, intern=2
CHECK partition, l
MODIFY doff=2
CHECK partition, l
