# An item list whose solid-instance item names a solid-object file: the
# solid is read and the item takes the solid's box (the box 0..10, 0..20,
# 0..5 placed at 100, 200, 300), which the list written back shows. A solid
# file cut short, one whose first face names itself as the next and a folder in
# its place are refused. Read again, the list replaces the workspace: the
# solid read first is released and the new one takes the next id (204 is
# twice 102 in the item's word), never the released one's. The instances
# are drawn through the modeller's explore walk without an error line.
A2MODEL data/solid_item
M2ASCII back
TYPE back.asc
A2MODEL data/solid_item
M2ASCII again
TYPE again.asc
A2MODEL data/cut_solid_item
IFERROR TELL 'cut solid file refused'
A2MODEL data/crafted_solid_item
IFERROR TELL 'crafted solid file refused'
A2MODEL data/folder_solid_item
IFERROR TELL 'folder refused'
