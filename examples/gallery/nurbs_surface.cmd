# A B-spline curve swept along y into a surface item, drawn through OpenGL
# as a NURBS patch (NURBS_FACETED=no): the renderer's own tessellation of
# the patch shows as even strips across its width; the window picture
# draws the surface's edges.
SYSENV NURBS_FACETED=no
POINTS P1\P7
P1=(0,0,0)
P2=(10,0,8)
P3=(20,0,-4)
P4=(30,0,6)
P5=(40,0,0)
BSPLINE; start=P1, end=P5, order=4
LAST 1
P6=(0,0,0)
P7=(0,30,0)
EXTRUSION entity=101, P6\P7
ISOMETRIC
FIT
PREVIEW file='nurbs_surface.png', width=640, height=480
