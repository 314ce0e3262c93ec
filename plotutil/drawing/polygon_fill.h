// Polygons of a plot: filled by the device where it can, or drawn as hatch
// lines clipped to the outline (even-odd), one family of parallel lines at
// a time.
#pragma once
#include <cstdint>

struct PolygonRecord {
    int count = 0, hatch = 0, tile = 0, tiling = 0;
    int32_t fill_pens[2] = {};
    float fill_reals[10] = {};  // angles of families 1, 2; gaps 1-4 of each
    double vertices[1000][2] = {};
};

PolygonRecord &polygon_record();

// Fills the current polygon record.
void plot_fill_polygon();
// One family: n = vertex count + 1 (the first vertex closes the outline),
// four gaps in drawing centimetres, angle in degrees. Returns false (with
// an "(E) " line) when the gaps give no spacing to step by.
bool plot_hatch_polygon(int n, const double (*vertices)[2], const double gaps[4], double angle, int strokes,
                        double spacing);
