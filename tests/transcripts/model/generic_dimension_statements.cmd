# EVALUATE, REVALUATE and GCHANGE read all their forms and check their
# values, then say that the evaluation of generic dimensions is not there,
# with the IF-error flag; GSEARCH and DRAG the same for the search and the
# drag. Values out of range print their range and are not kept.
EVALUATE x=foo
IFERROR TELL 'EVALUATE failed'
EVALUATE a, f, h, b, p, rep, undo, m=3, x=frame
EVALUATE m=20
REVALUATE
GCHANGE t='new text', e
GCHANGE e, t='new text'
IFERROR TELL 'GCHANGE failed'
GCHANGE e
GSEARCH typ=7, m=16
GSEARCH
DRAG os=S1, sin=V1
DRAG r
IFERROR TELL 'DRAG failed'
REVALUATE x=foo
