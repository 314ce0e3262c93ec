# Two boxes cut by the depth limits of a plan: the turned one has a hatch,
# so the section face where the near limit cuts it is hatched; the plain
# one beside it is closed by a section face without one.
HATCH 7 = m4, 45 (5)
MOVE (0,0,0)
SOLID;(100,0,0),(100,60,0),(0,60,0),(0,0,0);u100;
LAST 1
MODIFY hatch=7
XROTATE 30
MOVE (150,0,0)
SOLID;(250,0,0),(250,60,0),(150,60,0),(150,0,0);u100;
BOX (-20,-80,-20),(270,80,120)
PLANIMETRIC 0, 50
HIDE
PREVIEW file='hide_sections.png', width=640, height=480
