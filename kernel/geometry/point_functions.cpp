// Angles, feet and intersections behind the command language's point
// functions, with their failure messages.
#include "kernel/geometry/point_functions.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/vectors.h"

namespace {

// The unit direction from a to b, turned into the working plane's axes when
// one is active; false (and the distance in *length) for points closer
// than 1e-6.
bool user_direction(const double a[3], const double b[3], double u[3], double *length) {
    double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    *length = std::sqrt(vec_dot(d, d));
    // The distance is stored before this test, so a caller still has it after false;
    // elevation_angle returns it as its result.
    if (*length < kPointCoincidence) return false;
    for (int i = 0; i < 3; ++i) u[i] = d[i] / *length;
    double axes[9];
    // The hook may be unset or report no plane; u then stays in the axes of the input points.
    if (kernel_hooks().working_plane_axes && kernel_hooks().working_plane_axes(axes)) mat3_apply(axes, u, u);
    return true;
}

}  // namespace

extern "C" {

void fang(const double a[3], const double b[3], double *angle) {
    double u[3], length;
    *angle = 0.0;
    if (!user_direction(a, b, u, &length)) return;
    // u has unit length, so this compares the sine of the angle from the vertical, not a distance;
    // below it the plan direction would be rounding noise.
    if (std::hypot(u[0], u[1]) < kPointCoincidence) return;  // vertical
    double r = std::atan2(u[1], u[0]);
    // The direction (0, -1, 0) gives -pi/2 from atan2, becomes 3 pi/2 here and ends as 270
    // degrees.
    if (r < 0.0) r += kernel_constants().two_pi;
    *angle = r / kernel_constants().rad_per_degree;
}

void fang3(const double a[3], const double b[3], const double c[3], double *angle) {
    *angle = 0.0;
    if (dist3d(a, b) < kPointCoincidence || dist3d(c, b) < kPointCoincidence) return;
    double u[3], v[3];
    direction_or_x_axis(b, a, u);
    direction_or_x_axis(b, c, v);
    // Rounding can put the product of two unit vectors just beyond 1, where acos gives NaN.
    double cosine = std::clamp(vec_dot(u, v), -1.0, 1.0);
    *angle = std::acos(cosine) / kernel_constants().rad_per_degree;
}

void elevation_angle(const double a[3], const double b[3], double *angle) {
    double u[3], length;
    if (!user_direction(a, b, u, &length)) {
        *angle = length;
        return;
    }
    *angle = std::asin(std::clamp(u[2], -1.0, 1.0)) / kernel_constants().rad_per_degree;
}

void fdrop(const double a[3], const double b[3], const double c[3], const double p[3], double out[3]) {
    double n[3];
    int status;
    plane_normal3(a, b, c, n, &status);
    if (status) {
        vec_copy(out, p);
        print_message_by_value(2, 50);
        set_last_status(3);
        return;
    }
    // n has unit length, so t is the signed distance from p to the plane along n. With a at z = 5,
    // n = (0, 0, 1) and p at z = 2, t is 3; with n reversed t is -3 and the foot is the same.
    double t = vec_dot(a, n) - vec_dot(p, n);
    movdc(p, out, n, t);
    set_last_status(0);
}

void fperp(const double a[3], const double b[3], const double c[3], double out[3], int mark) {
    double n[3] = {0.0, 0.0, 1.0};
    int status;
    if (mark) plane_normal3(a, b, c, n, &status);  // collinear: the default normal
    // This overwrites the status of plane_normal3, so collinear points alone are no failure; only
    // perpx decides whether b becomes the result.
    perpx(c, a, b, n, out, mark, &status);
    if (status) vec_copy(out, b);
    set_last_status(0);
}

void fplax(const double a[3], const double b[3], const double c[3], const double d[3], const double e[3],
           double out[3]) {
    double n[3], dir[3];
    // hit_status starts as a failure so that a skipped intersection takes the same branch as a
    // parallel line.
    int plane_status, hit_status = 1;
    plane_normal3(c, d, e, n, &plane_status);
    direction_or_x_axis(a, b, dir);
    if (!plane_status && dist3d(a, b) >= kPointCoincidence) line_plane_intersection(a, dir, c, n, out, &hit_status);
    if (hit_status) {
        out[0] = out[1] = out[2] = 0.0;
        print_message_by_value(2, 49);
        set_last_status(3);
        return;
    }
    set_last_status(0);
}

void fsurx(const double a[3], const double b[3], const double c[3], const double d[3], const double e[3],
           const double f[3], double out1[3], double out2[3], int *status) {
    double n1[3], n2[3];
    int s1, s2;
    plane_normal3(a, b, c, n1, &s1);
    plane_normal3(d, e, f, n2, &s2);
    if (s1 || s2 || std::fabs(vec_dot(n1, n2)) > kParallelCosine) {
        print_message_by_value(2, 52);
        *status = 3;
        set_last_status(3);
        return;
    }
    double u[3];
    vecpro(n1, n2, u);
    double uu = vec_dot(u, u);
    // The point of the line nearest the origin, then the one nearest a.
    double h1 = vec_dot(n1, a), h2 = vec_dot(n2, d), c12 = vec_dot(n1, n2);
    // Solves n1 . p0 = h1 and n2 . p0 = h2 for p0 = k1 n1 + k2 n2; for unit normals the
    // determinant 1 - c12 * c12 equals uu, which the parallel test above keeps from zero. With n1
    // = (1, 0, 0), n2 = (0, 1, 0), h1 = 2 and h2 = 3, p0 is (2, 3, 0); a = (2, 7, 4) then gives t
    // = 4 and out1 = (2, 3, 4).
    double k1 = (h1 - h2 * c12) / uu, k2 = (h2 - h1 * c12) / uu;
    double p0[3], w[3], dir[3];
    for (int i = 0; i < 3; ++i) p0[i] = k1 * n1[i] + k2 * n2[i];
    double ulen = std::sqrt(uu);
    for (int i = 0; i < 3; ++i) {
        dir[i] = u[i] / ulen;
        w[i] = a[i] - p0[i];
    }
    double t = vec_dot(w, dir), hundred = 100.0;
    movdc(p0, out1, dir, t);
    movdc(out1, out2, dir, hundred);
    *status = 0;
    set_last_status(0);
}

}  // extern "C"
