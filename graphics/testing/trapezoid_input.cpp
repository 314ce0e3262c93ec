// The trapezoidation's segment table filled from loops of 2D points, the
// input form the tests of the face triangulation write their polygons in
// (the program fills it from a face's contours).
#include <cstring>
#include <vector>

#include "graphics/faces/trapezoidation.h"
#include "graphics/testing/graphics_testing.h"

bool fill_trapezoid_segments(Trapezoidation &t, const std::vector<int> &vertex_counts,
                             const std::vector<double> &points) {
    ContourSegment *segments = t.segments();
    const int capacity = t.capacity();
    std::memset(static_cast<void *>(segments), 0, sizeof(ContourSegment) * (size_t(capacity) + 1));
    int total = 0;
    for (int c : vertex_counts) {
        if (c < 1 || total + c > capacity) return false;
        total += c;
    }
    if (points.size() < size_t(2) * size_t(total)) return false;
    int first = 1;
    for (int n : vertex_counts) {
        for (int k = 0; k < n; ++k) {
            const int i = first + k, next = first + (k + 1) % n;
            ContourSegment &s = segments[i];
            s.start[0] = points[size_t(2 * (i - 1))];
            s.start[1] = points[size_t(2 * (i - 1) + 1)];
            s.end[0] = points[size_t(2 * (next - 1))];
            s.end[1] = points[size_t(2 * (next - 1) + 1)];
            s.next = next;
            s.prev = first + (k + n - 1) % n;
        }
        first += n;
    }
    return true;
}
