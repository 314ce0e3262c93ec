# A pipe run with a bend, a tee where a branch joins it and a box the run
# passes through, seen from the isometric corner: HIDE alg, m=2, draws
# what the box and the pipes hide in the hidden pen.
PIPES;A (0,0,0),(1000,0,0),(1000,800,0);;
PIPES;A (400,0,0),(400,0,500);;
MOVE (550,-300,-150)
SOLID;(750,-300,-150),(750,300,-150),(550,300,-150),(550,-300,-150),u300;
BOX b
ISOMETRIC 1
HIDE alg, m=2
PREVIEW file='hide_alg_pipes_through.png', width=640, height=480
