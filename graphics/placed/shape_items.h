// Profiles and the shape layer's bodies, shells, surfaces and curves: their
// shapes live in the shape layer in local axes; the drawers ask it for edge
// polylines and face triangles, map every point (and normal) through the
// item's placement and draw them through the view or into the item's
// OpenGL object.
#pragma once

struct ItemRecord;

extern "C" {
// Draws a profile (20) or shape-layer item (23..26). Sets *drawn and
// returns 1 when done; 0 when the shape layer holds no shape of the item's
// id, or is not there (an "(E) " line names what is missing).
int draw_shape_item(ItemRecord *item, int *drawn);
}
