// Conversions between the curve representations of the model: vector
// series and arcs into shape-layer curve items and back, the edges of an
// item in the wire edge list, and closed chains of lines, arcs and curves
// into profile items.
#pragma once

struct ItemRecord;

extern "C" {
// The edges of an item into the wire edge list (and the target list): an
// arc its arc or circle, a vector series one segment per drawn point, a
// curve item or profile placed copies of its edges. count out: the edges
// made. 1 done; 0 for other types or when an edge cannot be made.
int item_to_shape_edges(const ItemRecord *item, int reverse, int *id, int *count);
// Converts one item: a vector series of 3 points or more into a curve
// through them, an arc or a shorter series into curve items of its edges,
// a curve item into a vector series or an arc; the old item is deleted.
// 1 done or nothing to do, 0 on failure (nothing deleted).
int sal_convert_item(ItemRecord *item);
// The same for the item of that id ("Incorrect ID for the item" when none).
int convert_item_by_id(int id);
// Turns the lines, arcs and curves of the partition into profile items:
// one per chain of edges that meet within the profile tolerance, on the
// fragment (-1 the current one); mode 1 deletes the items used. IF-error
// flag 1 when nothing was made.
void profile_build(int fragment, int mode);
}
