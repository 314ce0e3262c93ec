# PARTITION by fragments with + and -, COUNT within the partition, INDEX
# by a filter and INDEX kill, ERASE of the partition and of submodels, and
# a refused fragment that erases nothing.
LINES 1;(0,0,0),(1,0,0);;
LINES 2;(0,1,0),(1,1,0);;
LINES 3;(0,2,0),(1,2,0);;
LINES 4;(0,3,0),(1,3,0);;
NUMERICS N
N = -1
PARTITION
PARTITION + 1, 3\4
COUNT partition, N
TELL 'in the partition', N
PARTITION - f=1, 3
COUNT partition, N
TELL 'after removing', N
INDEX low, f=1\2
INDEX low, kill
COUNT N
TELL 'after INDEX kill', N
ERASE partition
COUNT N
TELL 'after ERASE partition', N
LINES 5;(0,4,0),(1,4,0);;
ERASE submodel
COUNT N
TELL 'ERASE submodel leaves the lines', N
ERASE f=300
COUNT N
TELL 'ERASE f=300 erases nothing', N
