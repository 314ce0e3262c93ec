# GSEARCH takes the generic dimensions tied to the first partition item into
# the partition; EVALUATE reports the partition's generic dimensions with
# their measured values (REVALUATE those of the whole model); GCHANGE gives
# the first partition item a new text. Values out of range print their
# range and are not kept; DRAG without a current item says so.
LINES;A (0,0,0),(10,0,0);;
LINES;A (0,5,0),(10,5,0);;
GDIMENSION typ=1, r1=101,1, r2=102,1, pos=(5,2,0), 'distance #'
GDIMENSION typ=9, r1=102,1
PARTITION uid=101
GSEARCH typ=7, m=16
GSEARCH
COUNT partition
EVALUATE a, f, h, b, p, rep, undo, m=3, x=frame
EVALUATE m=20
PARTITION uid=102
GSEARCH typ=1
REVALUATE
PARTITION uid=103
GCHANGE t='gap #', e
IFERROR TELL 'GCHANGE failed'
EVALUATE
GCHANGE t='a text that needs more room than the first one #'
EVALUATE
GCHANGE t=''
EVALUATE
GCHANGE e
PARTITION uid=101
GCHANGE e, t='new text'
IFERROR TELL 'GCHANGE refused a line'
PARTITION off
GSEARCH
IFERROR TELL 'GSEARCH without a current item'
EVALUATE
DRAG os=S1, sin=V1
DRAG r
IFERROR TELL 'DRAG failed'
REVALUATE x=foo
