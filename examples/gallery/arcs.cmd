# Arcs and circles of several sizes: round at every size.
CIRCLE center=(0,0,0), radius=50
CIRCLE center=(0,0,0), radius=5
ARC start=(70,0,0), end=(130,0,0), radius=30
ARC start=(70,-40,0), middle=(100,-20,0), end=(130,-40,0)
CIRCLE center=(100,40,0), radius=15
PLANIMETRIC
FIT
PREVIEW file='arcs.png', width=640, height=480
