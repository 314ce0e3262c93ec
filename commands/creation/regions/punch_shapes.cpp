// The cutting shapes of the punch worker: rectangles and circles of the
// current view turned into polygons at the depth of the current point, and
// the shapes of eject set up as the selection region of the point test.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/regions/punch_internal.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/geometry/rounding.h"
#include "model/geometry/region_tests.h"
#include "model/geometry/region_tests_view.h"

namespace {

enum ShapeForm { kNone, kViewRectangle, kViewCircle, kModelBox, kModelSphere };

// The shape of a kind and whether its points are typed (else digitised).
ShapeForm shape_of(int kind, bool *typed) {
    *typed = kind != 1 && kind != 3;
    switch (kind) {
        case 1:
        case 2: return kViewRectangle;
        case 3:
        case 4:
        case 7: return kViewCircle;
        case 5: return kModelBox;
        case 6:
        case 9: return kModelSphere;
        default: return kNone;
    }
}

// The two points of a digitised shape; false on an escape.
bool digitise_two(double a[3], double b[3]) {
    return coord_qualified_point(a, "G") == 1 && coord_qualified_point(b, "G") == 1;
}

// The radius of a circle kind in model units: |b.x| for the
// centre-and-radius kinds, else the distance of b from a in the view.
double view_radius(int kind, const double va[3], const double vb[3], const double b[3]) {
    if (kind == 4 || kind == 9) return std::fabs(b[0]);
    return std::hypot(vb[0] - va[0], vb[2] - va[2]);
}

}  // namespace

int punch_shape_polygon(int kind, const double a_in[3], const double b_in[3], std::vector<PointPen> *polygon) {
    bool typed = true;
    const ShapeForm form = shape_of(kind, &typed);
    if (form == kNone || kind == 6) return -2;
    double a[3], b[3];
    std::memcpy(a, a_in, sizeof a);
    std::memcpy(b, b_in, sizeof b);
    if (!typed && !digitise_two(a, b)) return -1;
    if (is_3d_view()) return -3;
    double va[3], vb[3], current[3], vc[3];
    world_to_view(a, va);
    world_to_view(b, vb);
    smt_vec_get_cc(current);
    world_to_view(current, vc);
    auto add = [&](double x, double z) {
        const double v[3] = {x, vc[1], z};
        PointPen p;
        view_to_world(v, p.point);
        p.word = -2;
        polygon->push_back(p);
    };
    polygon->clear();
    if (form == kViewCircle || form == kModelSphere) {
        const double radius = view_radius(kind, va, vb, b);
        if (radius <= 0) return -1;
        const double full = 2 * M_PI;
        int n = 1;
        const int segments = view_block().segment_count;
        double cs = 1, sn = 0;
        arc_step_count(full, segments, &cs, &sn, &n);
        double u = radius, w = 0;
        for (int k = 0; k < n; ++k) {
            add(va[0] + u, va[2] + w);
            const double turned = u * cs - w * sn;
            w = w * cs + u * sn;
            u = turned;
        }
        return 0;
    }
    if (va[0] == vb[0] || va[2] == vb[2]) return -1;
    add(va[0], va[2]);
    add(vb[0], va[2]);
    add(vb[0], vb[2]);
    add(va[0], vb[2]);
    return 0;
}

int punch_shape_region(int kind, const double a_in[3], const double b_in[3]) {
    bool typed = true;
    const ShapeForm form = shape_of(kind, &typed);
    if (form == kNone) return -2;
    double a[3], b[3];
    std::memcpy(a, a_in, sizeof a);
    std::memcpy(b, b_in, sizeof b);
    if (!typed && !digitise_two(a, b)) return -1;
    SelectionRegion r;
    r.model_space = form == kModelBox || form == kModelSphere ? 1 : 0;
    r.circular = form == kViewCircle || form == kModelSphere ? 1 : 0;
    if (r.model_space) {
        for (int k = 0; k < 3; ++k) {
            r.minimum[k] = r.circular ? a[k] : std::min(a[k], b[k]);
            r.maximum[k] = std::max(a[k], b[k]);
        }
        if (r.circular)
            r.radius = kind == 9 ? std::fabs(b[0])
                                 : std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                             (b[2] - a[2]) * (b[2] - a[2]));
    } else {
        double va[3], vb[3];
        if (kind == 4) {
            // A point at the radius along the view's first axis.
            double v[3];
            world_to_view(a, v);
            v[0] += std::fabs(b[0]);
            view_to_world(v, b);
        }
        if (!region_view_point(a, va) || !region_view_point(b, vb)) return -1;
        for (int k = 0; k < 2; ++k) {
            r.minimum[k] = r.circular ? va[k] : std::min(va[k], vb[k]);
            r.maximum[k] = std::max(va[k], vb[k]);
        }
        r.minimum[2] = -1e30;
        r.maximum[2] = 1e30;
        if (r.circular) r.radius = std::hypot(vb[0] - va[0], vb[1] - va[1]);
    }
    if (r.circular && r.radius <= 0) return -1;
    selection_region() = r;
    return 0;
}
