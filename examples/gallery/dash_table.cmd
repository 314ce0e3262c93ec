# Dashes: the file fills dash entries 1 to 8 with patterns of one to
# three dashes and gaps (the six lengths of each entry, in model units) and
# draws a dashed line ($ before its end point) in each, with a solid line
# at the top and the name of each beside it.
DASH 1 = 6,2,0,0,0,0
DASH 2 = 3,1.5,0,0,0,0
DASH 3 = 12,2,2,2,0,0
DASH 4 = 12,2,2,2,2,2
DASH 5 = 0.5,1.5,0,0,0,0
DASH 6 = 8,2,0.5,2,0.5,2
DASH 7 = 2,2,0,0,0,0
DASH 8 = 20,4,0,0,0,0
DASH 0
LINES;A (0,90,0),(100,90,0);;
ANNOTATE; s=(105,90,0), c=3, justification=L, 'solid';;
DASH 1
LINES;A (0,80,0),$(100,80,0);;
DASH 0
ANNOTATE; s=(105,80,0), c=3, justification=L, '1 dashed';;
DASH 2
LINES;A (0,70,0),$(100,70,0);;
DASH 0
ANNOTATE; s=(105,70,0), c=3, justification=L, '2 hidden';;
DASH 3
LINES;A (0,60,0),$(100,60,0);;
DASH 0
ANNOTATE; s=(105,60,0), c=3, justification=L, '3 centre';;
DASH 4
LINES;A (0,50,0),$(100,50,0);;
DASH 0
ANNOTATE; s=(105,50,0), c=3, justification=L, '4 phantom';;
DASH 5
LINES;A (0,40,0),$(100,40,0);;
DASH 0
ANNOTATE; s=(105,40,0), c=3, justification=L, '5 dotted';;
DASH 6
LINES;A (0,30,0),$(100,30,0);;
DASH 0
ANNOTATE; s=(105,30,0), c=3, justification=L, '6 dash dot dot';;
DASH 7
LINES;A (0,20,0),$(100,20,0);;
DASH 0
ANNOTATE; s=(105,20,0), c=3, justification=L, '7 even';;
DASH 8
LINES;A (0,10,0),$(100,10,0);;
DASH 0
ANNOTATE; s=(105,10,0), c=3, justification=L, '8 long';;
PLANIMETRIC
FIT
PREVIEW file='dash_table.png', width=640, height=480
