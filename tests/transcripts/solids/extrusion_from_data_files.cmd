# EXTRUSION from two point data files: "f=" names the bottom and then the
# top file, the count (an expression: a bare number would be a name) says
# how many point lines to read; "s=on" checks the solid. A missing file or
# a file option left out is refused.
EXTRUSION f=data/bottom, f=data/top, (4), s=on, slab
EXTRUSION f=data/bottom, f=data/none, (4), slab2
IFERROR TELL 'no second profile'
EXTRUSION f=data/bottom, (4), slab3
FRAGMENT 3
UFO slab
BOOLEAN copy = 3
