// The polygon region: its outline in the plane's own axes, the point test
// and the segment test (kernel/geometry/polygon_region.h).
#include "kernel/geometry/polygon_region.h"

#include <cmath>
#include <utility>
#include <vector>

#include "kernel/geometry/vectors.h"

namespace {

// Coordinates closer than this count as the same (the kernel's coincidence
// tolerance).
constexpr double kCoincidence = 1e-4;

// While set is true, u, v and normal are perpendicular unit vectors, x and y have equal length of
// at least three, and tolerance is at least kCoincidence.
struct Region {
    bool set = false;
    double origin[3] = {0, 0, 0};
    double normal[3] = {0, 0, 1};
    double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};  // the plane's axes
    double tolerance = kCoincidence;
    double radius = 0;  // of the outline about the origin
    std::vector<double> x, y;  // the outline in the plane's axes
};

// The one region of the process, shared by the setter and the tests; it starts unset.
Region &region() {
    static Region r;
    return r;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Signed distance from the plane and the coordinates in the plane.
void to_plane(const Region &r, const double p[3], double *x, double *y, double *depth) {
    const double d[3] = {p[0] - r.origin[0], p[1] - r.origin[1], p[2] - r.origin[2]};
    *x = dot(d, r.u);
    *y = dot(d, r.v);
    *depth = dot(d, r.normal);
}

// length holds the squared length, so t is a fraction of the segment; clamping it makes the nearer
// end count beyond the ends. From (6, 3) to the segment (0, 0)-(4, 0), t is 1.5, cut to 1, and the
// distance is hypot(2, 3). A segment of no length is measured as its point a.
double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

bool inside_outline(const Region &r, double px, double py) {
    const size_t n = r.x.size();
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        // Tested before the crossing count, which could put a point on the outline on either side.
        if (segment_distance(px, py, r.x[j], r.y[j], r.x[i], r.y[i]) <= kCoincidence) return true;
        // Counting a corner at exactly py as below makes a ray through a corner toggle correctly,
        // and it rules out level edges, whose y difference would be a zero divisor. In the square
        // (0, 0) to (4, 4), the point (1, 2) passes only the edge x = 4, one toggle, so it is
        // inside.
        if ((r.y[i] > py) != (r.y[j] > py) &&
            px < (r.x[j] - r.x[i]) * (py - r.y[i]) / (r.y[j] - r.y[i]) + r.x[i])
            inside = !inside;
    }
    return inside;
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Whether the plane segments pq and ab meet (touching counts).
bool segments_meet(double px, double py, double qx, double qy, double ax, double ay, double bx, double by) {
    const double d1 = cross(qx - px, qy - py, ax - px, ay - py), d2 = cross(qx - px, qy - py, bx - px, by - py);
    const double d3 = cross(bx - ax, by - ay, px - ax, py - ay), d4 = cross(bx - ax, by - ay, qx - ax, qy - ay);
    // Strictly opposite signs on both segments mean a proper crossing; touching ends and collinear
    // overlaps give zeros and are left to the distances below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return segment_distance(ax, ay, px, py, qx, qy) <= kCoincidence ||
           segment_distance(bx, by, px, py, qx, qy) <= kCoincidence ||
           segment_distance(px, py, ax, ay, bx, by) <= kCoincidence ||
           segment_distance(qx, qy, ax, ay, bx, by) <= kCoincidence;
}

}  // namespace

extern "C" {

int set_polygon_region(const double *points, int count, const double reference[3]) {
    auto corners = reinterpret_cast<const double(*)[3]>(points);
    Region &r = region();
    // Clearing first means that each early return below leaves no region, even if one was set
    // before.
    r = Region();
    if (count < 3) return 0;
    double normal[3] = {0, 0, 0}, centre[3] = {0, 0, 0};
    for (int k = 0; k < count; ++k) {
        // Summing over the edges gives a normal for concave outlines too, and repeated corners add
        // nothing to it.
        vec_newell_add(normal, corners[k], corners[(k + 1) % count]);
        for (int i = 0; i < 3; ++i) centre[i] += corners[k][i] / count;
    }
    const double length = std::sqrt(dot(normal, normal));
    // The sum is of the order of an area, hence the squared tolerance.
    if (length <= kCoincidence * kCoincidence) return 0;
    for (int i = 0; i < 3; ++i) r.normal[i] = normal[i] / length, r.origin[i] = centre[i];
    // The first axis along the first edge of some length, the second
    // across it in the plane.
    bool axis = false;
    for (int k = 0; k < count && !axis; ++k) {
        double e[3];
        for (int i = 0; i < 3; ++i) e[i] = corners[(k + 1) % count][i] - corners[k][i];
        const double along = dot(e, r.normal);
        // Removing the part along the normal keeps u in the plane when the corners are not exactly
        // coplanar.
        for (int i = 0; i < 3; ++i) e[i] -= along * r.normal[i];
        const double size = std::sqrt(dot(e, e));
        if (size <= kCoincidence) continue;
        for (int i = 0; i < 3; ++i) r.u[i] = e[i] / size;
        axis = true;
    }
    if (!axis) return 0;
    // From here origin, normal, u and v are final; to_plane depends on all four, so the corners
    // can be converted only now.
    vecpro(r.normal, r.u, r.v);
    for (int k = 0; k < count; ++k) {
        double x, y, depth;
        to_plane(r, corners[k], &x, &y, &depth);
        r.x.push_back(x);
        r.y.push_back(y);
        r.radius = std::fmax(r.radius, std::hypot(x, y));
    }
    double x, y, depth;
    to_plane(r, reference, &x, &y, &depth);
    // The slab reaches this far on both sides: a reference 0.5 above the plane admits depths from
    // -0.5 to 0.5.
    r.tolerance = std::fmax(std::fabs(depth), kCoincidence);
    r.set = true;
    return 1;
}

int polygon_region_is_set(void) { return region().set ? 1 : 0; }

int polygon_region_centre(double out[3]) {
    const Region &r = region();
    if (!r.set) return 0;
    vec_copy(out, r.origin);
    return 1;
}

int point_in_polygon_region(const double p[3]) {
    const Region &r = region();
    if (!r.set) return 0;
    double x, y, depth;
    to_plane(r, p, &x, &y, &depth);
    return std::fabs(depth) <= r.tolerance && inside_outline(r, x, y) ? 1 : 0;
}

int segment_crosses_polygon_region(const double a[3], const double b[3], int line) {
    const Region &r = region();
    if (!r.set) return 0;
    // The path a + t d, t from t0 to t1.
    double d[3], t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) d[i] = line ? b[i] : b[i] - a[i];
    if (line) {
        double ax, ay, ad;
        // b has unit length for a line, so t is a distance and reach can be built from lengths.
        // With radius 5 and a in the plane 12 from the origin, t runs from -18 to 18.
        to_plane(r, a, &ax, &ay, &ad);
        // Far enough either way to pass the whole outline.
        const double reach = r.radius + std::hypot(ax, ay) + std::fabs(ad) + 1;
        t0 = -reach;
        t1 = reach;
    }
    // Clipped to the slab about the plane.
    double x0, y0, depth0;
    to_plane(r, a, &x0, &y0, &depth0);
    const double rate = dot(d, r.normal);
    // A path parallel to the plane keeps its depth, so that alone decides, and the division by
    // rate is avoided.
    if (std::fabs(rate) < 1e-12) {
        if (std::fabs(depth0) > r.tolerance) return 0;
    } else {
        // With tolerance 0.5, a at depth 2 and b at depth -2, rate is -4, enter 0.625 and leave
        // 0.375; swapped, they clip the path to 0.375..0.625.
        double enter = (-r.tolerance - depth0) / rate, leave = (r.tolerance - depth0) / rate;
        if (enter > leave) std::swap(enter, leave);
        t0 = std::fmax(t0, enter);
        t1 = std::fmin(t1, leave);
        if (t0 > t1) return 0;
    }
    const double dx = dot(d, r.u), dy = dot(d, r.v);
    const double px = x0 + t0 * dx, py = y0 + t0 * dy, qx = x0 + t1 * dx, qy = y0 + t1 * dy;
    // Catches a clipped path lying wholly within the outline, including one along the normal that
    // projects to a single point. If both ends are outside, only meeting an edge can bring the
    // path in.
    if (inside_outline(r, px, py) || inside_outline(r, qx, qy)) return 1;
    const size_t n = r.x.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (segments_meet(px, py, qx, qy, r.x[j], r.y[j], r.x[i], r.y[i])) return 1;
    return 0;
}

}  // extern "C"
