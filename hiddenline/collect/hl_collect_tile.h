// The per-tile collection driver: the walk of the selected index (twice in
// the two-pass mode), the tolerances of the tile from the box of the
// selected items, every visible item collected into the scene, the scene
// finished and sorted by depth, the intersection lines added and, in a
// perspective view, the scene projected.
#pragma once

#include "hiddenline/hl_records.h"

// The longest index name a selection may give.
const int kHlIndexNameMax = 132;

// The matrix that takes a hidden-line frame point back to model space: rows
// 1-3 are the stored rows of the view's rotation (the model axes in view
// coordinates, i.e. the inverse rotation) with the view origin as fourth
// column; row 4 is 0, 0, 0, 1. Set per tile from the current view.
void hl_set_frame_matrix(void);

// Collects the tile (the view window as it is now). selection: 3 PARTITION,
// 4 BACKGROUND, 5 FOREGROUND then PARTITION, 6 FOREGROUND, 7 the index
// named by (name_length, name); others collect nothing. Outputs: the object
// list, the line-set list, the scene box (x, y, z minima then maxima) and
// the collection status. 1 done (also after a user break or with nothing to
// collect), 0 failure.
int hl_collect_tile(int selection, int name_length, const char *name, int draw_hidden, int shading, int draw_edges,
                    int polygon, int approx_count, double precision, HlObject **objects, HlLineSet **lines,
                    double box[6], int *status);
