# A pipe run with two bends, a branch joined by a tee and a box that the
# branch passes through, seen from a fixed isometric view box: HIDE m=2
# draws the hidden parts of the pipes, bends, tee and box in the hidden pen.
PIPES;A (0,0,0),(1000,0,0),(1000,700,0),(1000,700,600);;
PIPES;A (500,0,0),(500,-700,0);;
MOVE (300,-500,-150)
SOLID;(700,-500,-150),(700,-300,-150),(300,-300,-150),(300,-500,-150);u300;
BOX b
ISOMETRIC 1
HIDE m=2
PREVIEW file='hide_pipes.png', width=640, height=480
