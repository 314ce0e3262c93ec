// Segment angles in the view plane.
#include "graphics/projection/view_angles.h"

#include <cmath>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"

namespace {

// The program's degree factor (not the exact pi / 180).

bool view_turned() { return is_3d_view() || view_state().rotated; }

// The unit direction, in view axes when the view is turned; false for
// coinciding points.
bool unit_direction(const double p1[3], const double p2[3], bool in_view, double out[3]) {
    double d[3];
    int status = 0;
    dir3d_status(p1, p2, d, &status);
    if (status != 0) return false;
    if (!in_view) {
        for (int k = 0; k < 3; ++k) out[k] = d[k];
        return true;
    }
    // The view's rows are horizontal, depth (away from the viewer) and
    // vertical.
    double v[3];
    rotate_to_view(d, v);
    out[0] = v[0];
    out[1] = v[2];
    out[2] = -v[1];
    return true;
}

double plane_angle(const double d[3]) {
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    if (length < 1e-12) return 0;
    return std::atan2(d[1] / length, d[0] / length);
}

}  // namespace

double segment_angle_across_view(const double p1[3], const double p2[3]) {
    double d[3];
    if (!unit_direction(p1, p2, true, d)) return 0;
    return plane_angle(d);
}

extern "C" {

void segment_view_angle(const double p1[3], const double p2[3], double *angle) {
    double d[3];
    *angle = 0;
    if (!unit_direction(p1, p2, view_turned(), d)) return;
    double a = plane_angle(d);
    if (a < 0) a += kTableTwoPi;
    if (a >= kTableTwoPi) a = 0;
    *angle = a;
}

void segment_view_angle_degrees(const double p1[3], const double p2[3], double *angle) {
    segment_view_angle(p1, p2, angle);
    *angle /= kTableRadiansPerDegree;
}

void segment_elevation(const double p1[3], const double p2[3], double *angle) {
    double d[3];
    *angle = 0;
    if (!unit_direction(p1, p2, view_turned(), d)) return;
    const double z = std::fmax(-1.0, std::fmin(1.0, d[2]));
    *angle = std::asin(z) / kTableRadiansPerDegree;
}

}  // extern "C"
