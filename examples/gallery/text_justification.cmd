# Many-line texts in every justification, each block's reference point
# marked by a red cross: the column is left, middle or right, the row top,
# middle, bottom or the base line of the last line (I). The lines of a
# block line up on the side its justification names.
ANNOTATE; s=(0,90,0), c=3, justification=LT, 'LEFT TOP', 'two', 'three more';;
ANNOTATE; s=(70,90,0), c=3, justification=T, 'MIDDLE TOP', 'two', 'three more';;
ANNOTATE; s=(140,90,0), c=3, justification=RT, 'RIGHT TOP', 'two', 'three more';;
ANNOTATE; s=(0,60,0), c=3, justification=L, 'LEFT', 'two', 'three more';;
ANNOTATE; s=(70,60,0), c=3, justification=M, 'MIDDLE', 'two', 'three more';;
ANNOTATE; s=(140,60,0), c=3, justification=R, 'RIGHT', 'two', 'three more';;
ANNOTATE; s=(0,30,0), c=3, justification=LB, 'LEFT BOTTOM', 'two', 'three more';;
ANNOTATE; s=(70,30,0), c=3, justification=B, 'MIDDLE BOTTOM', 'two', 'three more';;
ANNOTATE; s=(140,30,0), c=3, justification=RB, 'RIGHT BOTTOM', 'two', 'three more';;
ANNOTATE; s=(0,0,0), c=3, justification=LI, 'LEFT BASE', 'two', 'three more';;
ANNOTATE; s=(70,0,0), c=3, justification=I, 'MIDDLE BASE', 'two', 'three more';;
ANNOTATE; s=(140,0,0), c=3, justification=RI, 'RIGHT BASE', 'two', 'three more';;
PEN 2
LINES;A (-2,90,0),(2,90,0);;
LINES;A (0,88,0),(0,92,0);;
LINES;A (68,90,0),(72,90,0);;
LINES;A (70,88,0),(70,92,0);;
LINES;A (138,90,0),(142,90,0);;
LINES;A (140,88,0),(140,92,0);;
LINES;A (-2,60,0),(2,60,0);;
LINES;A (0,58,0),(0,62,0);;
LINES;A (68,60,0),(72,60,0);;
LINES;A (70,58,0),(70,62,0);;
LINES;A (138,60,0),(142,60,0);;
LINES;A (140,58,0),(140,62,0);;
LINES;A (-2,30,0),(2,30,0);;
LINES;A (0,28,0),(0,32,0);;
LINES;A (68,30,0),(72,30,0);;
LINES;A (70,28,0),(70,32,0);;
LINES;A (138,30,0),(142,30,0);;
LINES;A (140,28,0),(140,32,0);;
LINES;A (-2,0,0),(2,0,0);;
LINES;A (0,-2,0),(0,2,0);;
LINES;A (68,0,0),(72,0,0);;
LINES;A (70,-2,0),(70,2,0);;
LINES;A (138,0,0),(142,0,0);;
LINES;A (140,-2,0),(140,2,0);;
PLANIMETRIC
FIT
PREVIEW file='text_justification.png', width=640, height=480
