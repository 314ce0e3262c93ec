// The region of items that a transform (and the clash and grouping tests)
// may act on instead of the whole partition: its kind, how it was given and
// its two points.
#pragma once

// Areas that only the script selection of an area gives: the polygon
// region set beforehand (kernel/geometry/polygon_region.h), and the whole
// window of the current view.
enum { kRegionPolygon = 6, kRegionWholeView = 7 };

struct RegionParams {
    int kind = 0;   // 0 none, 1 r= (view rectangle), 2 b= (model box), 3 c= (view circle), 4 s= (sphere), 5 volume=, 6 and 7 above
    int form = 0;   // 0 asked for interactively, 1 two points, 2 a point and a number
    double first[3] = {0, 0, 0};
    double second[3] = {0, 0, 0};  // form 2: the number in second[0]
    int volume_first = 0, volume_last = 0;  // kind 5: the point-register range
    // CLUMP and CONFLICT: the sign before the region (-1, 0, +1) and their
    // flag words.
    int sign = 0;
    int partition = 0, box = 0, viewport = 0, text = 0, highlight = 0;
};

// The one region block; every transform statement clears it.
RegionParams &region_params();
