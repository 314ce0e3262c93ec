# The punched plate in plan: the rectangle with its round hole.
MOVE (0,0,0)
SOLID;(80,0,0),(80,60,0),(0,60,0),(0,0,0);u8;
PUNCH c=(50,15,0),5
FIT
PREVIEW file='punched_plate_plan.png', width=640, height=480
