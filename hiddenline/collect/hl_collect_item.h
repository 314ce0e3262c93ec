// The collection of a tile's scene seen from above: the set-up of the
// tile's tolerances, view volume and bucket table, the collection of one
// item through the collector of its type (after the pass filter, the type
// gate and the cull of its box against the view volume), and the finish
// that sorts the collected lists by depth and frees the work tables.
#pragma once

#include <cstdint>

#include "hiddenline/hl_records.h"

struct ItemRecord;

// Points an arc of the two-pass mode may have (enough for 254 segments).
const int kHlArcPoints = 256;

// Prepares the collection of a tile: the bucket table (its bytes counted),
// the pen override, the tolerances from the box of the items (1e-7 when no
// box is given), the chord tolerance and the view volume. 1 done, 0 memory
// exhausted.
int hl_scene_setup(const double box_min[3], const double box_max[3], int approx_count, double precision);

// Collects one item into the scene: faces of surfaces at the head of
// *objects, the faces of every other item in a group object at the head,
// polylines in a line set at the head of *lines; the object box and line
// box (x, y, z minima then maxima) widened; the item's status OR-ed into
// *status. 1 done (also when the item is skipped), 0 failure.
int hl_collect_item(const ItemRecord *item, int remove_hidden, int shading, HlObject **objects, double object_box[6],
                    HlLineSet **lines, double line_box[6], int *status);

// Sorts the lists by depth (objects by their minimum depth, line sets by
// their maximum) when they hold two or more, frees the bucket table and
// returns the bytes of the collection's work tables, counting from 0 again.
uint32_t hl_scene_finish(HlObject **objects, HlLineSet **lines, double object_ymin, double object_ymax,
                         double line_ymin, double line_ymax);

// Whether any part of the box given by its 8 model corners may lie in the
// tile's view volume: 0 when all corners lie beyond one window edge, all in
// front of the near limit or all beyond the far limit (1e-4 margins in
// depth).
int hl_box_in_view(const double corners[8][3]);
