// The state of the collection of one tile: the view volume the items are
// clipped to, the depth-sort bucket table, the pen and item of the item
// being collected, the near-plane section segments of that item and the
// pen override of the edges made where a face is cut by the near or far
// plane. Gathered in one struct; one request at a time owns it.
#pragma once

#include <cstdint>

#include "hiddenline/hl_records.h"

// Buckets of the depth sorts.
const int kHlBuckets = 101;

struct HlCollectState {
    // The view volume of the tile (hidden-line frame): window limits in x
    // and z, near and far depth, and in a perspective view the eye distance
    // and the wedge planes through the eye. A side plane is (component along
    // its axis, component along y); inside means p.first * coord + p.second
    // * y <= 0 for both planes of a pair.
    double xmin = 0, xmax = 0, zmin = 0, zmax = 0;
    double near = -1e300, far = 1e300;
    int perspective = 0;
    double eye = 0;
    double side_x[2][2] = {{-1, 0}, {1, 0}};  // left, right
    double side_z[2][2] = {{-1, 0}, {1, 0}};  // bottom, top

    void **buckets = nullptr;  // kHlBuckets list heads, allocated per tile
    uint32_t collect_bytes = 0;
    int submodel_depth = 0;
    HlLoop *section_ring = nullptr;  // near-plane section pairs of the item
    int override_colour = 0, override_dash = 0, override_thickness = 0;  // thickness + 1
    double facing_tol = 0.002;
    double chord_tol = 0;
    int max_segments = 0;

    // The item being collected.
    int colour = 0, dash = 0, thickness = 0, fragment = 0;
    int32_t current_item = 0;  // handle of the item written into every record
};

HlCollectState &hl_collect();

// Reads the tile's view volume from the current view: window limits, the
// depth range of the view (unbounded when the view has none), the
// perspective flag and eye distance, and the wedge planes.
void hl_read_view_volume(void);

// The pen of the item being collected, with the override applied when the
// colour is not 0 (a non-zero override colour or dash replaces the value, a
// non-zero override thickness t gives t - 1).
void hl_override_pen(int *colour, int *dash, int *thickness);

// Prints numbered message (16, number) as a whole line, unless messages are
// suppressed.
void hl_message(int number);
