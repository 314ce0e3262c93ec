// fccond and reflex: the face polygon's cleaning with its plane normal, and
// its convexity.
#include "commands/creation/face_polygon_tests.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/point_records.h"

namespace {

// Cleans the polygon of a face and finds its normal, and tests whether such a polygon is convex.
// Both tests copy the whole kernel array into vertex records first; the cleaning may write a
// shorter list back, while the convexity test only reads. The convexity test relies on a normal
// supplied by the caller, such as the one the cleaning returns.
std::vector<PointPen> read_vertices(int array, int count) {
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    kernel_array_fetch(array, 1, count, bytes.data());
    std::vector<PointPen> v(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) v[size_t(k)] = point_pen_read(bytes.data(), k);
    return v;
}

void write_vertices(int array, const std::vector<PointPen> &v) {
    std::vector<unsigned char> bytes(v.size() * kPointPenRecordSize);
    for (size_t k = 0; k < v.size(); ++k) point_pen_write(bytes.data(), int(k), v[k]);
    int first = 1, count = int(v.size());
    kernel_array_store(array, first, count, bytes.data());
}

bool same_point(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

}  // namespace

extern "C" {

void fccond(int array, int *count, double normal[3], int *status) {
    *status = 1;
    const int n = *count;
    if (n <= 2) return;
    const std::vector<PointPen> v = read_vertices(array, n);
    std::vector<PointPen> kept;
    // Of a run of equal vertices the last one stays. For A, B, B, C, A the first B goes because B
    // follows it, and the final A goes because the comparison wraps to the first vertex, leaving
    // A, B, C.
    for (int i = 0; i < n; ++i)
        if (!same_point(v[size_t(i)].point, v[size_t((i + 1) % n)].point)) kept.push_back(v[size_t(i)]);
    if (kept.size() <= 2) return;
    if (int(kept.size()) != n) write_vertices(array, kept);
    *count = int(kept.size());
    // After cleaning, the first two vertices differ and fix a line; the loop looks for the first
    // later vertex off that line.
    for (size_t k = 2; k < kept.size(); ++k) {
        int collinear = 0;
        plane_normal3(kept[0].point, kept[1].point, kept[k].point, normal, &collinear);
        if (!collinear) {
            *status = 0;
            return;
        }
    }
}

int reflex(int array, int count, const double normal[3], int *result) {
    const int n = count;
    *result = 0;
    if (n < 1) return 0;
    const std::vector<PointPen> v = read_vertices(array, n);
    bool positive = false, negative = false;
    for (int i = 0; i < n; ++i) {
        const double *a = v[size_t((i + n - 1) % n)].point, *b = v[size_t(i)].point;
        double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        // An edge this short gives no dependable direction and would be divided by nearly 0, so it
        // is skipped.
        if (length < 1e-6) continue;
        for (double &c : u) c /= length;
        // w is the normal crossed with the edge direction: it lies in the plane, square to the
        // edge. With normal (0,0,1) and edge (1,0,0) it is (0,1,0), so vertices to the left of the
        // edge get positive distances.
        const double w[3] = {normal[1] * u[2] - normal[2] * u[1], normal[2] * u[0] - normal[0] * u[2],
                             normal[0] * u[1] - normal[1] * u[0]};
        // Distances of the vertices after b, tested one step late: the last
        // one formed (the vertex a itself) is not tested.
        bool have_previous = false;
        double previous = 0;
        for (int step = 1; step < n; ++step) {
            const double *p = v[size_t((i + step) % n)].point;
            double d = (p[0] - a[0]) * w[0] + (p[1] - a[1]) * w[1] + (p[2] - a[2]) * w[2];
            if (std::fabs(d) < 0.01) d = 0;
            if (have_previous) {
                if (previous > 1e-14) positive = true;
                if (previous < -1e-14) negative = true;
            }
            previous = d;
            have_previous = true;
        }
    }
    // One sign alone means that all tested vertices lie on one side of their edges, as in a
    // square. Both signs, as in an L shape, give 1, and so does neither sign, when no distance
    // counts.
    if (n == 3) *result = 0;
    else *result = positive == negative ? 1 : 0;
    return 0;
}

}  // extern "C"
