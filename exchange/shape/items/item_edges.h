// Placed copies of the edges of a shape-layer item, curve items made of
// them (the split of a profile or curve item), and the placement carried
// from one item to an item made of one of its parts.
#pragma once

#include "exchange/shape/items/shape_placement.h"

// Every edge of the shape registered under the id (first match in the
// active list), copied and placed, into the edges kind list and the target
// list: a straight edge as the segment between its vertices, any other as
// its curve trimmed to the edge's range. 1 done (also for an id in no
// list); 0 on an Open CASCADE failure, or after "*** ERROR creating ...... "
// for a straight edge whose vertices make no segment (edges made before
// stay).
int item_edges_copy_to_edges_list(int shape_id, const ShapePlacement &placement);

// The same copies into the wire edge list, each reversed when asked; *id
// the last copy's id.
int item_edges_copy_to_edge_list(int shape_id, const ShapePlacement &placement, bool reverse, int *id);

// A copy of the edge the edge walk stands on, for each entry of the active
// list with the id: its curve trimmed to the edge's range, placed, reversed
// when asked, into the wire edge list; *id the copy's id. 1 also when no
// entry has the id; 0 on an Open CASCADE failure.
int walked_edge_placed_copy(int shape_id, const ShapePlacement &placement, bool reverse, int *id);

extern "C" {
int SAL_CopyWalkedEdge(int shape_id, int translation_present, const double translation[3], int axes_present,
                       const double axes[9], const double scale[3], int reverse, int *id);
// Placement values in their order: translation flag, translation, axes
// flag, axes (row by row), scale factors.
int SAL_CopyItemEdges(int shape_id, int translation_present, const double translation[3], int axes_present,
                      const double axes[9], const double scale[3], int reverse, int *id);
// One curve item for each edge of a curve or profile item, placed where the
// item shows it; the item itself stays. 1 done; 0 for a missing item
// ("Incorrect ID for the item"), another type or a failed copy.
int sal_explode_curve(int item_id);
// The placement of a body, shell or surface item (for a surface target: a
// body or shell item) copied to a curve or profile item (surface item);
// "Incorrect ID for first item" / "... second item" for missing items. 1
// copied, 0 otherwise.
int sal_copy_placement_to_curve(int source_id, int target_id);
int sal_copy_placement_to_surface(int source_id, int target_id);
}
