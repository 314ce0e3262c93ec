// Work-plane rectangle corners and axis points on the screen.
#include "graphics/projection/plane_cursor_points.h"

#include <cmath>

#include "graphics/picking/point_request.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/views/view_points.h"

namespace {

// Far enough along an axis that the rounding of the second pixel does not
// turn the line drawn through it.
constexpr double kAxisReach = 1000.0;

bool unit(const double v[3], double out[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length < 1e-12) return false;
    for (int k = 0; k < 3; ++k) out[k] = v[k] / length;
    return true;
}

// The plane's unit axis 1 or 2.
bool plane_axis(int axis, double out[3]) {
    if (axis != 1 && axis != 2) return false;
    return unit(view_state().plane_axes + 3 * (axis - 1), out);
}

// The plane as origin and unit normal, for pixel_on_plane.
bool plane_record(double plane[6]) {
    double u[3], v[3];
    if (!plane_axis(1, u) || !plane_axis(2, v)) return false;
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    for (int k = 0; k < 3; ++k) plane[k] = view_state().plane_origin[k];
    return unit(n, plane + 3);
}

// The foot of b on the line through a along the unit direction d.
void foot(const double a[3], const double b[3], const double d[3], double out[3]) {
    const double along = (b[0] - a[0]) * d[0] + (b[1] - a[1]) * d[1] + (b[2] - a[2]) * d[2];
    for (int k = 0; k < 3; ++k) out[k] = a[k] + along * d[k];
}

}  // namespace

bool plane_circle_through(int x1, int y1, int x2, int y2, double centre[3], double direction[3],
                          double normal[3], double *radius) {
    double plane[6], b[3];
    if (!plane_record(plane)) return false;
    if (!pixel_on_plane(x1, y1, plane, centre) || !pixel_on_plane(x2, y2, plane, b)) return false;
    const double d[3] = {b[0] - centre[0], b[1] - centre[1], b[2] - centre[2]};
    *radius = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!unit(d, direction)) return false;
    for (int k = 0; k < 3; ++k) normal[k] = plane[3 + k];
    return true;
}

extern "C" {

void plane_rectangle_corners(int x1, int y1, int x2, int y2, int *cx1, int *cy1,
                             int *cx2, int *cy2, int *status) {
    *status = 1;
    double plane[6], a[3], b[3], u[3], v[3];
    if (!plane_record(plane) || !plane_axis(1, u) || !plane_axis(2, v)) return;
    if (!pixel_on_plane(x1, y1, plane, a) || !pixel_on_plane(x2, y2, plane, b)) return;
    double c[3];
    foot(a, b, u, c);
    world_to_pixel(c, cx1, cy1);
    foot(a, b, v, c);
    world_to_pixel(c, cx2, cy2);
    *status = 0;
}

void plane_axis_pixel(int x, int y, int axis, int *px, int *py, int *status) {
    *status = 1;
    double d[3], p[3];
    if (!plane_axis(axis, d)) return;
    if (!window_to_world_point(x, y, view_state().plane_origin, p)) return;
    for (int k = 0; k < 3; ++k) p[k] += kAxisReach * d[k];
    world_to_pixel(p, px, py);
    *status = 0;
}

}  // extern "C"
