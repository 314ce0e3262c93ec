# In a command file a curve statement's options follow on the next line;
# at the keyboard the word alone would start its dialogue.
POINTS P1\P10
P1=(0,0,0)
P2=(10,0,0)
P3=(10,10,0)
DO data/curves.mac
TELL 'back at the keyboard: the Bezier curve was made'
NUMERICS V1
LAST 1
V1 = INF(1)
