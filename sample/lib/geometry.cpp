// The geometry helpers of the library's C interface: degrees and radians by
// the library's full turn, arcs from their angles, direction angles of
// points, and the view-box test of point lists.
#include <cmath>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"
#include "model/geometry/region_tests.h"
#include "sample/lib/velkomodel.h"

namespace {
// The library's full turn: seven significant digits, not the exact 2 pi,
// so that angles convert as files written by the library always had them.
}  // namespace

extern "C" {

double lib_deg_to_rad(double degrees) { return degrees * kTableTwoPi / 360.0; }

double lib_rad_to_deg(double radians) { return radians * 360.0 / kTableTwoPi; }

void lib_vec_rot90(const double in[3], double out[3]) {
    const double x = in[0], y = in[1], z = in[2];
    out[0] = -y;
    out[1] = x;
    out[2] = z;
}

void lib_unit_dir(const double from[3], const double to[3], double out[3]) {
    // ros3d keeps the distance as the last length; points too close give
    // the z axis here.
    ros3d(from, to, out);
    if (dist3d(from, to) < 1e-6) {
        out[0] = out[1] = 0.0;
        out[2] = 1.0;
    }
}

double lib_arc_from_angles(const double centre[3], double radius, double start_angle, double end_angle,
                           double start[3], double end[3], double normal[3], double start_dir[3]) {
    start[0] = centre[0] + radius * std::cos(start_angle);
    start[1] = centre[1] + radius * std::sin(start_angle);
    start[2] = centre[2];
    end[0] = centre[0] + radius * std::cos(end_angle);
    end[1] = centre[1] + radius * std::sin(end_angle);
    end[2] = centre[2];
    normal[0] = normal[1] = 0.0;
    normal[2] = 1.0;
    double end_dir[3], perpendicular[3];
    lib_unit_dir(centre, start, start_dir);
    lib_unit_dir(centre, end, end_dir);
    vecpro(normal, start_dir, perpendicular);
    double sweep = std::atan2(vec_dot(perpendicular, end_dir), vec_dot(start_dir, end_dir));
    if (sweep < 0.0) sweep += kTableTwoPi;
    return sweep;
}

void lib_point_angle(int flag, const double centre[3], const double point_a[3], const double point_b[3],
                     double *radians, double *degrees) {
    const double *p = flag ? point_b : point_a;
    double d[3] = {p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]}, unit[3], length = 0.0;
    if (vec_normalise(d, unit, &length)) std::memcpy(d, unit, sizeof d);
    *radians = std::atan2(d[1], d[0]);
    *degrees = *radians * 360.0 / kTableTwoPi;
}

int lib_points_in_view(const double *points, const int *n, const int *stride) {
    for (int k = 0; k < *n; ++k) {
        double p[3];
        std::memcpy(p, reinterpret_cast<const unsigned char *>(points) + size_t(*stride) * 4 * size_t(k), sizeof p);
        if (!point_in_view_box(p)) return 0;
    }
    return 1;
}
}
