// The segment table of the face triangulation: one record a vertex of the
// closed 2D contours of a face, filled here and read by the triangulation's
// passes (trapezoidation, monotone polygons, triangles).
#pragma once

const int kSegmentTableSize = 4096;

// One segment: from the vertex's point to the next vertex of its contour.
struct ContourSegment {
    double start[2];
    double end[2];
    int inserted;   // cleared here; the trapezoidation marks inserted segments
    int root[2];    // set by the trapezoidation
    int next;       // 1-based index of the next vertex of the contour (cyclic)
    int prev;       // and of the previous one
};

// The table, 1-based: entry 0 is not used.
ContourSegment *contour_segment_table();

extern "C" {
// Clears the table and fills it from count contours of vertex_counts[k]
// vertices each (points: x, y doubles, contours one after another),
// numbering the vertices from 1 on, then runs the triangulation's passes on
// the vertex count into triangles (3 vertex numbers each). Returns the last
// pass's result; 0 when the vertices do not fit the table, a contour is
// empty, or the triangulation is not available.
int contour_edges_build(const int *count, const int *vertex_counts, const double *points, int (*triangles)[3]);
}
