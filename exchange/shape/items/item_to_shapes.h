// Ordinary model items turned into Open CASCADE shapes for the export of
// the whole model: surfaces, vector series, pipes, bends, tees, arcs, and
// the placed shapes of profile and shape-layer items. The shapes go to the
// export list while export collection is on.
#pragma once

struct ItemRecord;

extern "C" {
// Converts one item by its type; types without a shape form are skipped.
// 1 when something was made, 0 otherwise.
int sal_item_to_shapes(const ItemRecord *item);
// Starts export collection with an empty export list and converts every
// item of the active workspace in chain order.
void sal_export_model_items(void);
// The tube of a circle (centre, normal, radius) swept along the arc
// through three points, as a closed shell: its faces are registered.
int pipe_circle_along_arc(const double centre[3], const double normal[3], double radius, const double a[3],
                          const double b[3], const double c[3], int *id);
}
