// Solids of the program's own modeller as Open CASCADE faces for the
// export: extruded and irregular solids from their outlines, solid
// instances face by face through the modeller's explore walk.
#pragma once

struct ItemRecord;

extern "C" {
// The faces of a solid (2) or irregular solid (13): the bottom and top
// outlines (holes cut out) and one side face per drawn outline edge.
int solid_item_faces(const ItemRecord *item);
// The faces of a solid instance (14) where the instance places its solid;
// each face's first loop is its outline, later loops its holes. The
// inquiry_ready flag is kept for callers that started the walk already
// (1); 0 starts it here. 1 when a face was made.
int sal_ufo_to_faces(ItemRecord *item, int inquiry_ready);
}
