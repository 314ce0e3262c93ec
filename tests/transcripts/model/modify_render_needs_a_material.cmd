# MODIFY ren= gives the partition's faces a render number once the renderer
# has materials (the first GLMATERIAL sets up a table of 100); before that
# the render numbers stay as they are. A number past the table's capacity
# is reduced modulo the capacity + 1.
NUMERICS N
MOVE (0,0,0)
FACES colour=7, render=4;(10,0,0),(10,10,0),(0,0,0),no;
PARTITION uid=101
MODIFY ren=5
COUNT ren=5, N
TELL 'render 5 without materials', N
GLMATERIAL ren=3, col=(100,0,0)
MODIFY ren=5
COUNT ren=5, N
TELL 'render 5 with a material', N
MODIFY ren=106
COUNT ren=5, N
TELL 'render 106 taken modulo 101', N
