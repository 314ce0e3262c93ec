# Dished ends on axes along x, along y and slanted in all three
# directions, and a sphere, seen in the ISOMETRIC view: each dome stands on
# its base circle, round about its own axis (outlines on the default path,
# filled through OpenGL).
kolvar on
Entity.dishedEnd(s=(0,0,0), e=(30,0,0), d=40)
Entity.dishedEnd(s=(0,80,0), e=(0,110,0), d=40)
Entity.dishedEnd(s=(80,40,0), e=(100,60,10), d=40)
Entity.sphere(c=(80,120,0), r=15)
kolvar off
BOX (-30,-30,-30),(130,150,50)
ISOMETRIC
PREVIEW file='dished_ends.png', width=640, height=480
