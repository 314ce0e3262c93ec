# A command file runs a script that works on indexes, the partition, a
# model file and undo; its counts use a V1 of their own, so the command
# file's V1 keeps its value.
NUMERICS V1
V1 = 7
PYTHON data/pick
kolvar off
TELL V1
COUNT i=l, V1
TELL V1
