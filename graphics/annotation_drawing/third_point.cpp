// The third point of a new dimension moved off the line of the other two,
// so that three collinear points still span a plane and an arc
// (graphics/annotation_drawing/dimensions.h).
#include <cmath>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/vectors.h"

namespace {

// unit(a x b) into out; false when a and b are (nearly) parallel.
bool unit_cross(const double a[3], const double b[3], double out[3]) {
    vecpro(a, b, out);
    const double l = std::sqrt(vec_dot(out, out));
    if (l < 1e-9) return false;
    for (int i = 0; i < 3; ++i) out[i] /= l;
    return true;
}

}  // namespace

extern "C" void offset_third_point(const double p1[3], const double p2[3], double p3[3]) {
    double normal[3];
    int collinear = 0;
    plane_normal3(p1, p2, p3, normal, &collinear);
    if (!collinear) return;
    int coincident = 0;
    double u[3];
    dir3d_status(p1, p2, u, &coincident);
    if (coincident) return;
    // The view's normal, towards the viewer (the view's depth axis runs
    // away from it); in the plan view that is the z axis. A line along the
    // view's normal takes the z axis instead.
    const double *r = view_parameters().rotation;
    const double towards_viewer[3] = {-r[1], -r[4], -r[7]}, z[3] = {0, 0, 1};
    double side[3];
    if (!unit_cross(u, towards_viewer, side) && !unit_cross(u, z, side)) return;
    for (int i = 0; i < 3; ++i) p3[i] += 0.01 * side[i];
}

