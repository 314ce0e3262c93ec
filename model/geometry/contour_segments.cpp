// The segment table of the face triangulation (model/geometry/contour_segments.h).
#include "model/geometry/contour_segments.h"

#include <cstring>

#include "model/geometry/service_hooks.h"

// Links the closed 2D contours of a face into rings of segment records and hands the vertex total
// to the triangulation hook. The records live in one static table that every caller of the
// accessor shares, so each build wipes the previous one and two builds must not overlap.
ContourSegment *contour_segment_table() {
    static ContourSegment table[kSegmentTableSize + 1];
    return table;
}

extern "C" {

int contour_edges_build(const int *count, const int *vertex_counts, const double *points, int (*triangles)[3]) {
    ContourSegment *table = contour_segment_table();
    std::memset(table, 0, sizeof(ContourSegment) * (kSegmentTableSize + 1));
    int total = 0;
    for (int c = 0; c < *count; ++c) {
        // A longer set of contours would run past the table.
        if (vertex_counts[c] < 1 || total + vertex_counts[c] > kSegmentTableSize) return 0;
        total += vertex_counts[c];
    }
    int first = 1;
    for (int c = 0; c < *count; ++c) {
        const int n = vertex_counts[c];
        for (int k = 0; k < n; ++k) {
            const int i = first + k;
            // The modulo closes the ring: with first = 5 and n = 4, vertex 8 (k = 3) gets next = 5
            // and vertex 5 gets prev = 8. Adding n before subtracting 1 keeps the remainder from
            // going negative.
            const int next = first + (k + 1) % n;
            const int prev = first + (k + n - 1) % n;
            ContourSegment &s = table[i];
            std::memcpy(s.start, &points[2 * (i - 1)], sizeof s.start);
            std::memcpy(s.end, &points[2 * (next - 1)], sizeof s.end);
            s.next = next;
            s.prev = prev;
        }
        first += n;
    }
    ModelServiceHooks &h = model_service_hooks();
    if (!h.triangulate_segments) {
        service_missing("face triangulation");
        return 0;
    }
    return h.triangulate_segments(total, triangles);
}
}
