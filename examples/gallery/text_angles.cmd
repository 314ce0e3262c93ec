# Texts at several angles and heights about their anchors (the small
# crosses): each reads along its angle, upright (a text that would read
# leftwards or downwards is turned half round), none sheared, each as
# tall as its size; FIT takes in every text whole.
LINES;A (-2,100,0),(2,100,0);;
LINES;A (0,98,0),(0,102,0);;
LINES;A (98,100,0),(102,100,0);;
LINES;A (100,98,0),(100,102,0);;
LINES;A (198,100,0),(202,100,0);;
LINES;A (200,98,0),(200,102,0);;
LINES;A (298,100,0),(302,100,0);;
LINES;A (300,98,0),(300,102,0);;
LINES;A (-2,0,0),(2,0,0);;
LINES;A (0,-2,0),(0,2,0);;
LINES;A (98,0,0),(102,0,0);;
LINES;A (100,-2,0),(100,2,0);;
LINES;A (198,0,0),(202,0,0);;
LINES;A (200,-2,0),(200,2,0);;
LINES;A (298,0,0),(302,0,0);;
LINES;A (300,-2,0),(300,2,0);;
LINES;A (298,40,0),(302,40,0);;
LINES;A (300,38,0),(300,42,0);;
ANNOTATE;s=(0,100,0),c=6
'ANGLE 0'

ANNOTATE;s=(100,100,0),c=6, angle=30
'ANGLE 30'

ANNOTATE;s=(200,100,0),c=6, angle=90
'ANGLE 90'

ANNOTATE;s=(300,100,0),c=6, angle=135
'ANGLE 135'

ANNOTATE;s=(0,0,0),c=6, angle=180
'ANGLE 180'

ANNOTATE;s=(100,0,0),c=6, angle=-90
'ANGLE -90'

ANNOTATE;s=(200,0,0),c=2
'HEIGHT 2'

ANNOTATE;s=(300,0,0),c=12
'HEIGHT 12'

ANNOTATE;s=(300,40,0),c=4, angle=-30
'HEIGHT 4 AT -30'

PLANIMETRIC
FIT
PREVIEW file='text_angles.png', width=640, height=480
