// Point-in-outline, segment crossing and the face-to-XY-plane motion.
#include "model/geometry/plane_tests.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/point_records.h"
#include "kernel/geometry/vectors.h"

namespace {

// A length in model units, used both for shared ends and for how far a crossing may miss a
// segment.
const double kCrossTolerance = 1e-5;
const double kAxisTolerance = 1e-7;

// Written by face_to_xy_plane and read by face_from_xy_plane; rows and origin hold values only
// once remembered is true.
struct FaceMotion {
    bool remembered = false;
    double rows[9];    // world -> plane: the rows are the plane's x, y and z axes
    double origin[3];  // the first point
};

// There is one motion for the whole program: turning a second face replaces the first, so a face
// must be turned back before the next one is turned.
FaceMotion g_motion;

// The two coordinates of a point in the plane that drops the normal's
// largest component.
void drop_axis(const double normal[3], int *u, int *v) {
    // The strict comparison keeps the lower axis on a tie. For a normal of (0, 0.6, 0.8) k ends at
    // 2, so u is 0 and v is 1. Dropping the largest component keeps the projected outline from
    // collapsing to a line.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(normal[i]) > std::fabs(normal[k])) k = i;
    *u = (k + 1) % 3;
    *v = (k + 2) % 3;
}

double segment_distance_2d(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // A segment of zero length takes t = 0, so the result is the distance to its single point and
    // nothing is divided by zero.
    double t = len2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

extern "C" {

int qinout(const double point[3], int array, int count, const double normal[3], int *result,
           int want_distance, double *distance) {
    *result = -1;
    double unit[3], length;
    if (count < 3 || kernel_array_count(array) < count || kernel_array_element_size(array) != kPointPenRecordSize ||
        !vec_normalise(normal, unit, &length))
        return 0;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    kernel_array_fetch(array, 1, count, bytes.data());
    std::vector<PointPen> outline(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) outline[size_t(k)] = point_pen_read(bytes.data(), k);

    // The distance does not influence the inside test: a point off the plane is still judged, by
    // its position after the axis is dropped.
    if (want_distance) {
        double rel[3];
        vec_copy(rel, point);
        vec_sub(rel, outline[0].point);
        *distance = vec_dot(rel, unit);
    }
    int u, v;
    drop_axis(unit, &u, &v);
    // The tolerance grows with the coordinates to stay above their rounding: an extent of 5000
    // gives 5e-6, and extents below 1 give 1e-9.
    double extent = 0.0;
    for (const PointPen &p : outline) extent = std::max({extent, std::fabs(p.point[u]), std::fabs(p.point[v])});
    const double on_tolerance = 1e-9 * std::max(1.0, extent);
    const double px = point[u], py = point[v];
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too. An edge run
    // through once each way toggles inside twice and cancels out.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const double ax = outline[j].point[u], ay = outline[j].point[v];
        const double bx = outline[i].point[u], by = outline[i].point[v];
        if (segment_distance_2d(px, py, ax, ay, bx, by) <= on_tolerance) {
            *result = 0;
            return 1;
        }
        // Counts the edges met to the right of the point. The half-open comparison counts a vertex
        // shared by a rising pair of edges once and skips horizontal edges, which keeps the
        // divisor from being zero. In a square from 0 to 4, the point (1, 2) meets only the edge
        // at x = 4 and is inside.
        if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay)) inside = !inside;
    }
    *result = inside ? 1 : -1;
    return 1;
}

int segments_cross(const double a[3], const double b[3], const double c[3], const double d[3]) {
    if (dist3d(b, c) <= kCrossTolerance || dist3d(a, d) <= kCrossTolerance) return 0;
    double x[3], unused[3], r = 0.0;
    int mode = 1, status = 0;
    crux(a, b, r, c, d, r, x, unused, mode, &status);
    if (status) return 0;
    // The distances to both ends add up to the length only for a point on the segment. With ends
    // at 0 and 10, x at 4 gives 4 + 6 - 10 = 0, while x at 12 gives 12 + 2 - 10 = 4 and fails.
    return std::fabs(dist3d(a, x) + dist3d(x, b) - dist3d(a, b)) <= kCrossTolerance &&
                   std::fabs(dist3d(c, x) + dist3d(x, d) - dist3d(c, d)) <= kCrossTolerance
               ? 1
               : 0;
}

int face_to_xy_plane(double *points, int n) {
    // Cleared before any early return, so a refused face cannot be turned back later by the motion
    // of an earlier one.
    g_motion.remembered = false;
    if (n < 3) return 0;
    double e1[3], z[3], x[3], y[3], length;
    vec_copy(e1, points + 3);
    vec_sub(e1, points);
    // Three points the kernel calls collinear span no plane.
    int collinear = 0;
    plane_normal3(points, points + 3, points + 6, z, &collinear);
    if (collinear || !vec_normalise(e1, x, &length)) return 0;
    if (std::fabs(z[0]) <= kAxisTolerance && std::fabs(z[1]) <= kAxisTolerance) return 0;
    vecpro(z, x, y);
    std::memcpy(g_motion.rows, x, sizeof x);
    std::memcpy(g_motion.rows + 3, y, sizeof y);
    std::memcpy(g_motion.rows + 6, z, sizeof z);
    vec_copy(g_motion.origin, points);
    g_motion.remembered = true;
    // The origin is read from the stored copy because the first pass overwrites points[0..2], from
    // which it was taken.
    for (int k = 0; k < n; ++k) {
        double rel[3];
        vec_copy(rel, points + 3 * k);
        vec_sub(rel, g_motion.origin);
        mat3_apply(g_motion.rows, rel, points + 3 * k);
    }
    return 1;
}

int face_from_xy_plane(double *points, int n) {
    if (!g_motion.remembered) return 0;
    const double *r = g_motion.rows;
    // The rows are perpendicular unit axes, so the transpose undoes the rotation. The origin is
    // added after it, the reverse of the order used on the way in.
    const double back[9] = {r[0], r[3], r[6], r[1], r[4], r[7], r[2], r[5], r[8]};
    for (int k = 0; k < n; ++k) {
        double p[3];
        mat3_apply(back, points + 3 * k, p);
        vec_add(p, g_motion.origin);
        vec_copy(points + 3 * k, p);
    }
    return 1;
}
}
