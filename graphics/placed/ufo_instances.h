// Solid instance items (UFO instances): a solid of the modeller placed in
// the model by an origin, scale factors and an axis matrix, drawn through
// the modeller's explore walk: as edges on the GDI path, and into the
// item's OpenGL object as filled faces (edges in wireframe).
#pragma once

#include <cstdint>

#include "graphics/solid_drawing/solid_explore.h"

struct ItemRecord;

// The placement of a solid instance item: its origin, its scale factors
// (flag word 1) and its axis matrix (flag word 2), as the explore walk
// applies them.
SolidPlacement instance_placement(const ItemRecord *item);
// The live solid of the instance: a number of 100 or less names the solid
// of the item's file, which is read and whose number is kept (number x 2
// plus the axes bit). 0 when it cannot be read.
int32_t instance_live_solid(ItemRecord *item);

extern "C" {
// Draws a solid instance in the pen word of the item, or in the forced
// pen (above 0). A solid named by file (number 100 or less) is read first
// and its number kept in the item. On the GDI path the clip bits of
// box_view_extent cut a copy of the solid at the view's far limit (bit 2)
// and near limit (bit 1); the faces of a near cut are drawn with the
// item's section hatch (section word / 8, none with bit 0 of the word or
// the hatch switch off), a solid wholly beyond a limit draws nothing.
// Result 1 done, 0 failure: the file cannot be read, the explore walk or
// the cutting services are missing (an "(E) " line) or the walk fails on
// the GDI path. On the OpenGL path a walk that cannot start prints "Error
// in exinit" and draws nothing.
int draw_ufo_instance(ItemRecord *item, int clip, int *drawn, int forced_pen);
}
