// The selection region and its point, segment and corner tests
// (model/geometry/region_tests.h). Owns the one SelectionRegion.
#include "model/geometry/region_tests.h"

#include <cmath>

#include "kernel/geometry/vectors.h"
#include "model/geometry/region_tests_view.h"
#include "model/geometry/service_hooks.h"

namespace {

// Direction components at most this small count as zero.
const double kDirectionZero = 1e-5;

double square(double v) { return v * v; }

// The circle (sphere) test of a segment: dimension 2 or 3, squared
// distances from the centre.
int round_segment_test(const double *a, const double *b, const double *centre, double radius, int dims) {
    // d1 and d2 are the squared distances of the ends from the centre; length is squared as well
    // until its root is taken below.
    double d1 = 0.0, d2 = 0.0, length = 0.0;
    for (int i = 0; i < dims; ++i) {
        d1 += square(a[i] - centre[i]);
        d2 += square(b[i] - centre[i]);
        length += square(b[i] - a[i]);
    }
    const double r2 = square(radius);
    if (d1 <= r2 || d2 <= r2) return 1;
    // Both ends are already known to lie outside here, so a segment of zero length misses, and the
    // division below is never by zero.
    if (length == 0.0) return 0;
    // t: the position of the foot of the centre along the segment, from a.
    const double t = (d1 - d2 + length) / (2.0 * std::sqrt(length));
    // By Pythagoras d1 - t * t is the squared distance of the centre from the carrier line. For a
    // = (0, 0), b = (10, 0) and centre (4, 3), d1 is 25, d2 is 45 and t is (25 - 45 + 100) / 20 =
    // 4, which leaves 9: a radius of 3 or more touches.
    if (d1 - t * t > r2) return 0;
    // The foot must lie between the ends (the ends themselves are outside).
    return t >= 0.0 && t <= std::sqrt(length) ? 1 : 0;
}

// The squared distance of the centre from the line through a along the
// unit direction u (dimension 2 or 3), taken absolute against rounding.
double line_distance_squared(const double *a, const double *u, const double *centre, int dims) {
    // Holds only for a unit u, since along is then the true length of the projection. The
    // subtraction can fall slightly below zero for a centre on the line, hence the absolute value.
    double d = 0.0, along = 0.0;
    for (int i = 0; i < dims; ++i) {
        d += square(a[i] - centre[i]);
        along += (centre[i] - a[i]) * u[i];
    }
    return std::fabs(d - along * along);
}

// 1 when the successive values change sign (a product of two successive
// values is 0 or less).
int signs_change(const double values[4]) {
    // The pair of last and first value needs no test: if the four values differ in sign, some
    // earlier pair differs already. A zero counts as a change, so a line that just touches a
    // corner is taken as meeting the box.
    for (int k = 0; k < 3; ++k)
        if (values[k] * values[k + 1] <= 0.0) return 1;
    return 0;
}

// A line that meets the box must pass through one of its faces, so it is cut with each of the six
// face planes and the cut is checked against the other two axes. Axes along which the line hardly
// moves are skipped, as it runs parallel to those faces and the quotient would blow up.
int model_box_line(const double a[3], const double d[3], const SelectionRegion &r) {
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) <= kDirectionZero) continue;
        const double planes[2] = {r.minimum[k], r.maximum[k]};
        for (double plane : planes) {
            const double t = (plane - a[k]) / d[k];
            bool within = true;
            for (int i = 0; i < 3 && within; ++i)
                if (i != k) {
                    const double c = a[i] + t * d[i];
                    within = c >= r.minimum[i] && c <= r.maximum[i];
                }
            if (within) return 1;
        }
    }
    return 0;
}

// Separating tests of a segment against the region box: the three axes,
// then the segment's carrier in each coordinate plane against the box's
// face corners in that plane.
int model_box_segment(const double a[3], const double b[3], const double corners[24], const SelectionRegion &r) {
    // (first coordinate, second coordinate, the four corners of the face).
    static const int planes[3][6] = {{1, 0, 1, 2, 3, 4}, {2, 1, 2, 3, 7, 6}, {2, 0, 1, 2, 6, 5}};
    // Each pass does two independent tests: the extent along axis k, and one coordinate plane from
    // the table, whose corner numbers count from 1. Any single separation proves a miss, so 1 is
    // returned only after all three passes.
    for (int k = 0; k < 3; ++k) {
        if ((a[k] < r.minimum[k] && b[k] < r.minimum[k]) || (a[k] > r.maximum[k] && b[k] > r.maximum[k])) return 0;
        const int u = planes[k][0], v = planes[k][1];
        const double su = b[u] - a[u], sv = b[v] - a[v];
        double side[4];
        for (int c = 0; c < 4; ++c) {
            const double *corner = &corners[3 * (planes[k][2 + c] - 1)];
            // The sign tells on which side of the segment's carrier the corner lies. A segment
            // seen end-on in this plane gives four zeros, which signs_change accepts, leaving the
            // decision to the axis tests.
            side[c] = (corner[u] - a[u]) * sv - (corner[v] - a[v]) * su;
        }
        if (!signs_change(side)) return 0;
    }
    return 1;
}

// The line is projected through two of its points, 10 apart along d, and the test then runs in
// view coordinates on the direction between their images.
int view_line(const double a[3], const double d[3], const SelectionRegion &r) {
    double far_point[3];
    movdc(a, far_point, d, 10.0);
    double p[2], q[2], u[2];
    if (!region_view_xy(a, p) || !region_view_xy(far_point, q)) return 0;
    dir2d(p, q, u);
    if (r.circular) {
        const double r2 = square(r.radius);
        if (square(p[0] - r.minimum[0]) + square(p[1] - r.minimum[1]) <= r2) return 1;
        return line_distance_squared(p, u, r.minimum, 2) <= r2 ? 1 : 0;
    }
    // Cuts the line with the two vertical sides, then with the two horizontal ones; a side almost
    // parallel to the line is skipped to avoid dividing by a tiny component.
    if (std::fabs(u[0]) > kDirectionZero) {
        const double sides[2] = {r.minimum[0], r.maximum[0]};
        for (double x : sides) {
            const double y = p[1] + (x - p[0]) * u[1] / u[0];
            if (y >= r.minimum[1] && y <= r.maximum[1]) return 1;
        }
    }
    if (std::fabs(u[1]) > kDirectionZero) {
        const double sides[2] = {r.minimum[1], r.maximum[1]};
        for (double y : sides) {
            const double x = p[0] + (y - p[1]) * u[0] / u[1];
            if (x >= r.minimum[0] && x <= r.maximum[0]) return 1;
        }
    }
    return 0;
}

// The flat counterpart of model_box_segment: two axis tests, then the four rectangle corners
// against the carrier. The corners must already be in view coordinates, three doubles apart; a
// circular region does not read them.
int view_segment(const double a[3], const double b[3], const double corners[24], const SelectionRegion &r) {
    double p[2], q[2];
    if (!region_view_xy(a, p) || !region_view_xy(b, q)) return 0;
    if (r.circular) return round_segment_test(p, q, r.minimum, r.radius, 2);
    for (int k = 0; k < 2; ++k)
        if ((p[k] < r.minimum[k] && q[k] < r.minimum[k]) || (p[k] > r.maximum[k] && q[k] > r.maximum[k])) return 0;
    const double su = q[0] - p[0], sv = q[1] - p[1];
    double side[4];
    for (int c = 0; c < 4; ++c) side[c] = (corners[3 * c] - p[0]) * sv - (corners[3 * c + 1] - p[1]) * su;
    return signs_change(side);
}

}  // namespace

// Every caller gets a reference to the same object, so a change made through it applies to all
// later tests.
SelectionRegion &selection_region() {
    static SelectionRegion region;
    return region;
}

// The first two results come from view_xy and the third, the depth, is the second component of the
// view vector. When a hook is not set, out stays unchanged and the caller must treat the false as
// a miss.
bool region_view_point(const double point[3], double out[3]) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.world_to_view || !h.view_xy) {
        service_missing("view projection");
        return false;
    }
    double v[3];
    h.world_to_view(point, v);
    h.view_xy(v, &out[0], &out[1]);
    out[2] = v[1];
    return true;
}

bool region_view_xy(const double point[3], double out[2]) {
    double v[3];
    if (!region_view_point(point, v)) return false;
    out[0] = v[0];
    out[1] = v[1];
    return true;
}

extern "C" {

int point_in_view_box(const double point[3]) {
    const SelectionRegion &r = selection_region();
    // The polygon flag is looked at first and overrides the other fields, which are not read in
    // that case.
    if (r.polygon) {
        ModelServiceHooks &h = model_service_hooks();
        if (!h.polygon_region_point) {
            service_missing("polygon region");
            return 0;
        }
        return h.polygon_region_point(point) ? 1 : 0;
    }
    double p[3];
    if (r.model_space) {
        vec_copy(p, point);
    } else if (!region_view_point(point, p)) {
        return 0;
    }
    if (r.model_space && r.circular) return dist3d_squared(p, r.minimum) <= square(r.radius) ? 1 : 0;
    // Depth is settled here for both rectangle and circle, which is why the loop below covers only
    // two axes in view mode. All limits are inclusive.
    if (!r.model_space) {
        if (p[2] < r.minimum[2] || p[2] > r.maximum[2]) return 0;
        if (r.circular) return square(p[0] - r.minimum[0]) + square(p[1] - r.minimum[1]) <= square(r.radius);
    }
    for (int k = 0; k < (r.model_space ? 3 : 2); ++k)
        if (p[k] < r.minimum[k] || p[k] > r.maximum[k]) return 0;
    return 1;
}

// Picks the test from the region's kind. With line set, b is handed on as a direction rather than
// an end point, and corners are read only for a segment against a box or rectangle.
int segment_region_test(const double a[3], const double b[3], int line, const double corners[24]) {
    const SelectionRegion &r = selection_region();
    if (r.polygon) {
        ModelServiceHooks &h = model_service_hooks();
        if (!h.polygon_region_segment) {
            service_missing("polygon region");
            return 0;
        }
        return h.polygon_region_segment(a, b, line) ? 1 : 0;
    }
    if (!r.model_space) return line ? view_line(a, b, r) : view_segment(a, b, corners, r);
    if (r.circular) {
        if (line) return line_distance_squared(a, b, r.minimum, 3) <= square(r.radius) ? 1 : 0;
        return round_segment_test(a, b, r.minimum, r.radius, 3);
    }
    return line ? model_box_line(a, b, r) : model_box_segment(a, b, corners, r);
}

// Flags are only ever set here, so the caller clears them once and then passes all corners of a
// box. If afterwards an axis has only [0] set, every corner lies below the region on that axis and
// the box misses it.
int corner_region_outcode(const double point[3], int flags[3][3]) {
    const SelectionRegion &r = selection_region();
    double p[3];
    if (r.model_space) {
        vec_copy(p, point);
    } else if (!region_view_point(point, p)) {
        return 0;
    }
    int inside = 1;
    // In view mode flags[2] stays as it was, because depth is not classified.
    for (int k = 0; k < (r.model_space ? 3 : 2); ++k) {
        // A coordinate equal to a limit counts as inside: with limits 0 and 10, the value 10 gives
        // 1 and 12 gives 2.
        const int finding = p[k] < r.minimum[k] ? 0 : p[k] > r.maximum[k] ? 2 : 1;
        flags[k][finding] = 1;
        if (finding != 1) inside = 0;
    }
    return inside;
}
}
