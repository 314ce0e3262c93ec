// The ellipse arc and the curve through points as curve items.
#include "exchange/shape/items/curve_fronts.h"

#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfEllipse.hxx>
#include <TopoDS_Edge.hxx>
#include <Standard_Failure.hxx>
#include <gce_MakeElips.hxx>

#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_state.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"

namespace {

// Degrees to radians as the construction commands have always turned them.

// The ellipse's parameter of the point seen at the polar angle t (degrees)
// from the centre.
double parameter_of_angle(double t, double r1, double r2) {
    // Negative angles move up one turn, so that -90 becomes 270 and meets the exact cases below.
    if (t < 0) t += 360.0;
    // The tangent has no finite value at 90 and 270 degrees, and rounding could give it either
    // sign. On the axes angle and parameter agree anyway, so the angle is only converted to
    // radians.
    for (double exact : {0.0, 90.0, 270.0})
        if (std::fabs(t - exact) < 1e-7) return t * kTableRadiansPerDegree;
    // A point at parameter u is (r1 cos u, r2 sin u), hence tan u = tan t * r1 / r2. With r1 = 2,
    // r2 = 1 and t = 45 this gives atan 2, about 1.107.
    const double u = std::atan(std::tan(t * kTableRadiansPerDegree) * r1 / r2);
    // The arctangent covers only the right half of the ellipse, so the left half needs pi added:
    // 135 degrees in the same example gives -1.107 + pi, about 2.034.
    return t > 90.0 && t < 270.0 ? u + M_PI : u;
}

}  // namespace

extern "C" {

int ellipse_arc(const double centre[3], const double major_point[3], const double minor_point[3], double first,
                double second, int direction, int *id) {
    try {
        const gp_Pnt c(centre[0], centre[1], centre[2]);
        const gp_Pnt s1(major_point[0], major_point[1], major_point[2]);
        const gp_Pnt s2(minor_point[0], minor_point[1], minor_point[2]);
        if (!points_apart(c, s1) || !point_off_line(s2, c, s1)) return 0;
        gce_MakeElips ellipse(s1, s2, c);
        if (!ellipse.IsDone()) return 0;
        // The arc is built counter-clockwise in both cases, so the direction only swaps the ends.
        // With parameters 0 and pi/2, direction 1 gives the quarter arc and any other value the
        // remaining three quarters.
        const double from = direction == 1 ? first : second, to = direction == 1 ? second : first;
        GC_MakeArcOfEllipse arc(ellipse.Value(), from, to, Standard_True);
        if (!arc.IsDone() || arc.Value().IsNull()) return 0;
        BRepBuilderAPI_MakeEdge edge(arc.Value());
        if (!edge.IsDone()) return 0;
        *id = register_target_shape(edge.Edge());
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int sal_make_ellipse_arc(const double centre[3], const double a[3], const double b[3], double r1, double r2,
                         double start, double end, double angle1, double angle2, int limit_mode, int sense) {
    shape_layer_start();
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // The lengths are divisors below, so zero directions have to be turned away first, along with
    // vanishing radii.
    if (la <= kCoincidence || lb <= kCoincidence || r1 <= kCoincidence || r2 <= kCoincidence) return 0;
    // The axis directions count by their direction only.
    double p1[3], p2[3];
    for (int k = 0; k < 3; ++k) {
        // Dividing by the length leaves r1 alone to set the distance: a = (0, 0, 5) with r1 = 3
        // puts the point 3 above the centre.
        p1[k] = centre[k] + r1 * a[k] / la;
        p2[k] = centre[k] + r2 * b[k] / lb;
    }
    double first = start, second = end;
    if (limit_mode != 1) {
        first = parameter_of_angle(angle1, r1, r2);
        second = parameter_of_angle(angle2, r1, r2);
    }
    // Converted angles stay within this range, so in practice the test concerns parameters given
    // directly with limit mode 1.
    if (std::fabs(first) > 2 * M_PI || std::fabs(second) > 2 * M_PI) {
        vel_printf("Incorrect parameter specification \n");
        return 0;
    }
    int id = 0, item = 0;
    return ellipse_arc(centre, p1, p2, first, second, sense, &id) && SAL_AddCurve(id, &item);
}

int SAL_Interpolate(int count, const double *points, int reserved, int start_given, const double start[3],
                    int end_given, const double end[3], int *item_id) {
    if (item_id) *item_id = 0;
    shape_layer_start();
    if (count < 2 || !points) {
        vel_printf("(E) A curve through points needs at least 2 points\n");
        return 0;
    }
    // Two points in a row at the same place leave the curve's direction
    // there undefined.
    for (int k = 1; k < count; ++k) {
        // Only neighbours are compared, so a first and a last point at the same place pass this
        // loop. The message counts points from 1: k = 1 reports points 1 and 2.
        const double *a = points + 3 * (k - 1), *b = points + 3 * k;
        const double d = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                   (b[2] - a[2]) * (b[2] - a[2]));
        if (d <= 1e-6) {
            vel_printf("(E) Points %d and %d of the curve coincide\n", k, k + 1);
            return 0;
        }
    }
    int id = 0;
    if (!interpolate_curve(count, points, reserved, start_given, start, end_given, end, &id)) return 0;
    return SAL_AddCurve(id, item_id);
}

}  // extern "C"
