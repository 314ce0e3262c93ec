GLLIGHT l=2, ambcol=(50,50,120)
GLLIGHT type=5, l=1
GLLIGHT l=9, on
GLLIGHT l=2, on, type=2, difcol=(100,0,0), direction=(0,0,-1), cutoff=181
GLMATERIAL ren=3, col=(100,0,0), shininess=50
GLMATERIAL ren=3
GLMATERIAL ren=0, col=(1,2,3)
GLMATERIAL ren=3, alpha=0.5
NUMERICS E[8]
GLCLIP on, equation=E
GLCLIP off
TELL 'after the GL statements'
