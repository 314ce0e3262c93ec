# The pipe run of hide_pipes.cmd in the advanced hidden-line mode, which
# builds every pipe, bend and dished end as a solid of the modeller and
# hides its facets as faces; the branch runs on to the tee's centre.
kolvar on
System.setenv("HIDE_MODE", "ADVANCED")
kolvar off
PIPES;A (0,0,0),(1000,0,0),(1000,700,0),(1000,700,600);;
PIPES;A (500,0,0),(500,-700,0);;
MOVE (300,-500,-150)
SOLID;(700,-500,-150),(700,-300,-150),(300,-300,-150),(300,-500,-150);u300;
BOX b
ISOMETRIC 1
HIDE m=2
PREVIEW file='hide_advanced.png', width=640, height=480
