# ONCHANGE lists variables and then the texts that run before and after
# each of them changes; "?" lists the watches, "on" and "off" switch them,
# and a variable whose texts are both emptied has no watch any more. PULL
# drags the partition (one mode at a time); INTERSECTION refuses items
# that are no shape-layer curves or surfaces, and does nothing for no item; EBENDS
# takes an element of a numeric array. MESH stops at the entry the file
# does not hold. Statements that miss what their form needs are refused.
NUMERICS V1, B[3]
POINTS P5
ONCHANGE V1, P5, after='TELL "now", V1'
ONCHANGE ?
ONCHANGE
ONCHANGE V1
ONCHANGE on
V1 = 3
ONCHANGE off
V1 = 4
ONCHANGE P5, after=''
ONCHANGE ?
PULL
PULL t, r
PULL d=(0,0,0),(1,0,0), l, p
PULL t, t
INTERSECTION 0
INTERSECTION 101, 102, p=P5, n=V1
EBENDS B[2]
EBENDS V1
EBENDS
SHMANA face=3
SHMANA face=3, thickness=2
SHMERGE
UFO box, f=1, f=2
EXTRUSION dir=P5, box
MESH out=m1, fil=data/tri, num=2, z=-1
IFERROR TELL 'no mesh'
