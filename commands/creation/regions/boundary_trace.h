// The closed boundary around a seed point, traced in plan over the vector
// series and arcs of a traversal: the walk from the seed's +x ray around
// the region with the seed on its left, its one reversal at a dead end, the
// retry with coarse tolerances, the optional scaling of large models, and
// the polygon it gives (arc pieces as intermediate points).
#pragma once

#include <vector>

#include "kernel/geometry/point_records.h"

struct BoundaryTraceRequest {
    int kind = 5;              // traversal kind: 3 PARTITION, 5 FOREGROUND then PARTITION
    const char *name = "";     // the index name of kind 7
    double seed[3] = {0, 0, 0};
    double tolerance = 1e-4;   // coincidence of vertices
    int pen_word = -2;         // the pen word of every vertex
    int approximation = 0;     // segments of a full circle for arc pieces; 0: the current setting
};

struct BoundaryTraceResult {
    std::vector<PointPen> vertices;  // the closed polygon, its first vertex not repeated
    // The two ends of the element last hit (for the caller's labels).
    double last_segment[2][3] = {{0, 0, 0}, {0, 0, 0}};
    bool has_last_segment = false;
};

// Traces the boundary around the seed. 0 with the polygon; -1 when no closed
// boundary was found (after messages (9, 78) "never hit an element" or
// (9, 79), each followed by the last point reached, unless messages are
// suppressed) or the user broke off. On success the current point is the
// seed again.
int boundary_trace(const BoundaryTraceRequest &request, BoundaryTraceResult *result);

// A new kernel array of 28-byte point-and-pen records holding the vertices;
// 0 when memory runs out.
int point_pen_array(const std::vector<PointPen> &vertices);
// The records of a kernel array of point-and-pen records.
std::vector<PointPen> point_pen_records(int array);
