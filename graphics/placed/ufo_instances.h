// Solid instance items (UFO instances): a solid of the modeller placed in
// the model by an origin, scale factors and an axis matrix, drawn through
// the modeller's explore walk: as edges on the GDI path, and into the
// item's OpenGL object as filled faces (edges in wireframe).
#pragma once

struct ItemRecord;

extern "C" {
// Draws a solid instance in the pen word of the item, or in the forced
// pen (above 0). A solid named by file (number 100 or less) is read first
// and its number kept in the item. Result 1 done, 0 failure: the file
// cannot be read, the explore walk is missing (an "(E) " line) or fails
// on the GDI path. On the OpenGL path a walk that cannot start prints
// "Error in exinit" and draws nothing.
int draw_ufo_instance(ItemRecord *item, int *drawn, int forced_pen);
}
