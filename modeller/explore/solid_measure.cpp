// Surface integrals over the faces of a placed solid and the point
// classification against it, both through the explore walk
// (modeller/explore/solid_measure.h).
#include "modeller/explore/solid_measure.h"

#include <cmath>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/explore/explore_state.h"
#include "modeller/modeller_geometry.h"

namespace {

// Two points are one when every coordinate agrees by the relative
// tolerance of the measurements.
bool same_point(const double a[3], const double b[3]) {
    // The bound is built from the difference itself, not from the coordinates, so it stays near
    // 1e-7 whatever their size: a difference of 2e-7 on one axis already separates the points.
    for (int i = 0; i < 3; ++i) {
        const double d = std::fabs(a[i] - b[i]);
        if (d > (d + 1.0) * 1e-7) return false;
    }
    return true;
}

// Starts a whole-solid walk under the placement; the switches as given.
bool start_placed(int32_t id, const double scale[3], const double axes[9], const double origin[3],
                  const int32_t switches[8], int32_t *count) {
    // Scale and axes are always handed over with their flag at 1; only the translation is dropped,
    // when the origin is exactly zero.
    const int32_t tf = origin[0] != 0.0 || origin[1] != 0.0 || origin[2] != 0.0;
    const double eye[3] = {0, 0, 0};
    int32_t err = 0;
    explore_solid_start(id, 0, switches, 0, tf, origin, 1, scale, 1, axes, axes, eye, count, &err);
    return err == 0;
}

// Area and volume3 are added whatever the flags say. A moment sum that was not asked for stays
// untouched in the target, which matches the clearing in ufo_measure_solid.
void add_scaled(double sign, const MassSums &from, const MeasureFlags &f, MassSums *to) {
    to->area += sign * from.area;
    to->volume3 += sign * from.volume3;
    for (int i = 0; i < 3; ++i) {
        if (f.centre) to->first[i] += sign * from.first[i];
        if (f.moments) to->second[i] += sign * from.second[i];
        if (f.products) to->products[i] += sign * from.products[i];
    }
}

}  // namespace

void tri_integrate(const double a[3], const double b[3], const double c[3], double reference[3], int *reference_set,
                   const MeasureFlags &flags, MassSums *sums) {
    if (same_point(a, b) || same_point(b, c) || same_point(c, a)) return;
    double ca[3], ba[3], n[3];
    vec_sub3(c, a, ca);
    vec_sub3(b, a, ba);
    // The order is (c - a) x (b - a), so a triangle that runs counter-clockwise gets a normal
    // pointing away from the viewer: (0,0,0), (1,0,0), (0,1,0) gives (0,0,-0.5) after halving.
    // ufo_measure_solid turns the sign back when it adds the face.
    vec_cross(ca, ba, n);
    vec_scale3(0.5, n, n);
    const double h = vec_len3(n);
    // Collinear corners leave before the division by h and before they could set a reference
    // without direction.
    if (h == 0.0) return;
    if (!*reference_set) {
        vec_scale3(1.0 / h, n, reference);
        *reference_set = 1;
        sums->area += h;
    } else {
        sums->area += vec_dot3(n, reference) < 0.0 ? -h : h;
    }
    if (!flags.volume && !flags.mass && !flags.centre && !flags.moments && !flags.products) return;
    double g[3];
    for (int i = 0; i < 3; ++i) g[i] = (a[i] + b[i] + c[i]) / 3.0;
    const double *corners[3] = {a, b, c};
    // The centroid has weight -27/48 and the three inner points 25/48 each, which sum to 1. No
    // area factor follows, because the length of n is already the triangle's area.
    for (int q = 0; q < 4; ++q) {
        double x[3];
        const double w = q == 0 ? -0.5625 : 0.5208333333333334;
        // With g the mean of the corners, each inner point has barycentric weights 0.6, 0.2, 0.2.
        for (int i = 0; i < 3; ++i) x[i] = q == 0 ? g[i] : 0.4 * corners[q - 1][i] + 0.6 * g[i];
        sums->volume3 += w * vec_dot3(x, n);
        if (!flags.centre && !flags.moments && !flags.products) continue;
        // Over a closed surface with outward normals, the integral of x*x*nx is twice the volume
        // integral of x. For the unit cube only the face x = 1 contributes, giving 1 = 2 * 0.5.
        const double hx = w * x[0] * x[0] * n[0], hy = w * x[1] * x[1] * n[1], hz = w * x[2] * x[2] * n[2];
        if (flags.centre) {
            sums->first[0] += hx;
            sums->first[1] += hy;
            sums->first[2] += hz;
        }
        if (flags.products) {
            // These come to twice the volume integrals of xy, yz and zx, in that order.
            sums->products[0] += x[1] * hx;
            sums->products[1] += x[2] * hy;
            sums->products[2] += x[0] * hz;
        }
        if (flags.moments) {
            // Each cubed term gives three times the integral of a squared coordinate, so second[0]
            // is three times that of y*y + z*z, the moment about the x axis.
            sums->second[0] += x[1] * hy + x[2] * hz;
            sums->second[1] += x[0] * hx + x[2] * hz;
            sums->second[2] += x[0] * hx + x[1] * hy;
        }
    }
}

int ufo_measure_solid(int32_t id, const double scale[3], const double axes[9], const double origin[3], double unit,
                      const MeasureFlags &flags, MassSums *sums) {
    sums->area = sums->volume3 = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (flags.centre) sums->first[i] = 0.0;
        if (flags.moments) sums->second[i] = 0.0;
        if (flags.products) sums->products[i] = 0.0;
    }
    const int32_t bridges[8] = {0, 0, 0, 0, 0, 1, 0, 0};
    int32_t count = 0;
    if (!start_placed(id, scale, axes, origin, bridges, &count)) return 0;
    // Three doubles per point.
    const int size = 24;
    int32_t array = 0, status = 0;
    kernel_array_alloc(size, count, &array, &status);
    if (status != 0) return 0;
    int32_t follows = 1, err = 0;
    const int32_t visibility = 1;
    while (follows) {
        int32_t n = 0, bridge_count = 0, marked = 0, hole = 0;
        double normal[3];
        ex_next_face_of_ufo(array, visibility, count, &n, &bridge_count, normal, &marked, &hole, &follows, &err);
        // Leaving by break, not return, still frees the array below.
        if (err) break;
        if (n < 3) continue;
        std::vector<double> pts(size_t(n) * 3);
        kernel_array_fetch(array, 1, n, pts.data());
        // Scaling the points before integrating gives each sum its own power of unit: area the
        // second, volume3 the third, first the fourth, second and products the fifth.
        for (double &v : pts) v *= unit;
        MassSums face;
        int reference_set = 1;
        // A fan from the first point: five points give three triangles. With the reference already
        // set to the face normal, triangles turned the other way at a concave corner subtract
        // their part.
        for (int k = 2; k < n; ++k)
            tri_integrate(&pts[0], &pts[3 * size_t(k - 1)], &pts[3 * size_t(k)], normal, &reference_set, flags, &face);
        add_scaled(-1.0, face, flags, sums);
    }
    kernel_array_free(array);
    return err == 0;
}

int ufo_point_classify(int32_t id, const double scale[3], const double axes[9], const double origin[3],
                       const double point[3], int *verdict) {
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t count = 0;
    if (!start_placed(id, scale, axes, origin, none, &count)) return 0;
    const SolidDefinition *def = explore_state.definition;
    double inv[16], x[3];
    // The point is taken back into the solid's own coordinates, so the tests below run on the
    // stored geometry and not on placed copies.
    mat4_invert(explore_state.P, inv);
    mat4_apply_point(inv, point, x);
    // On a face: in its plane and inside its boundary.
    bool on = false, missing = false;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        // The callback cannot end the iteration, so the remaining faces fall through here once the
        // answer is known.
        if (on || missing) return;
        const double *n = brep_point(def, f.normal);
        const BrepLoop *l = brep_find_loop(def, f.first_loop);
        const BrepEdge *e = l ? brep_find_edge(def, l->ring_edge) : nullptr;
        const BrepVertex *v = e ? brep_find_vertex(def, e->vstart) : nullptr;
        const double *p = v ? brep_vertex_point(def, v) : nullptr;
        if (!n || !p) {
            missing = true;
            return;
        }
        double d[3];
        vec_sub3(x, p, d);
        // The first loop's ring edge supplied one point of the face's plane; only points lying in
        // that plane go on to the boundary test.
        if (!tol_zero(vec_dot3(n, d), 10.0)) return;
        int code = 0;
        BrepEdge *edge = nullptr;
        BrepVertex *vertex = nullptr;
        on = brep_point_in_face(def, &f, n, x, &code, &edge, &vertex) == 1;
    });
    if (missing) {
        vel_printf("\nError - failed to find address\n");
        return 0;
    }
    if (on) {
        *verdict = 0;
        return 1;
    }
    // Points on a face have been answered above, so this side only has to part inside from
    // outside; a side of 0 counts as outside.
    int side = 0;
    if (!brep_point_in_solid(def, x, &side)) return 0;
    *verdict = side < 0 ? 1 : -1;
    return 1;
}
