# Solids made through the modeller's entries from a plug-in (a box from
# profile arrays and a faceted cylinder through it, combined by the
# dispatcher of operations) are walked, written to a solid file and added
# as solid-instance items. VOLUME measures them (the box minus the
# 256-facet cylinder of radius 2: 1000 - 10 x the polygon's area, within
# 2e-5 of 1000 - 40 pi); AREA adds the box's faces less the two
# polygons and the cylinder's wall; POINTINBODY answers 1 inside, -1 outside (in the
# hole, above) and 0 on a face; MASS gives twice the volume at density 2
# with the centre of gravity in the middle of the box. The saved model merged back by GET reads
# the same solid from its file. Union and intersection of the 8-facet
# cylinder with the box add and keep its polygon's prism.
load ../../modeller/libvelko_solid_test_plugin.so
NUMERICS V1, V2
PARTITION on
UFOBOX 1 256 boxcyl.ufo
VOLUME V1
AREA V1
POINTINBODY point=(1,1,1), id=101, result=V2
TELL 'inside', V2
POINTINBODY point=(5,5,5), id=101, result=V2
TELL 'in the hole', V2
POINTINBODY point=(5,5,50), id=101, result=V2
TELL 'above', V2
POINTINBODY point=(0,5,5), id=101, result=V2
TELL 'on a face', V2
MASS density=2
SAVE boxmodel;
KILL all
GET $boxmodel
PARTITION uid=102
VOLUME V1
POINTINBODY point=(1,1,1), id=102, result=V2
TELL 'inside after GET', V2
POINTINBODY point=(5,5,5), id=102, result=V2
TELL 'in the hole after GET', V2
KILL all
PARTITION on
UFOBOX 0 8 union.ufo
VOLUME V1
KILL all
PARTITION on
UFOBOX 2 8 common.ufo
VOLUME V1
POINTINBODY point=(5,5,-1), id=104, result=V2
TELL 'below the box in the common part', V2
