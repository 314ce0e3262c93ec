// Evaluation of the measured g-dimension kinds (distance, angle, radius,
// projection) into the dimension line, extension lines and text position,
// the evaluation of a stored item, and the measured value
// (graphics/generic_dimensions/gdims.h).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/generic_dimensions/gdim_references.h"
#include "graphics/generic_dimensions/gdims.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// Least cosine between the direction from the first point to the second and the direction from the
// first point to the text.
const double kSameDirection = 1e-7;

// One flag for the whole process, held until the setter changes it. gdim_evaluate_item reads it,
// while the drawer sets the input's fixed member from the drag flag instead.
int &fixed_flag() {
    static int flag = 0;
    return flag;
}

// out := from moved by distance towards to (along x when they coincide).
void move_towards(const double from[3], const double to[3], double distance, double out[3]) {
    double u[3];
    // The direction is taken before out is written, so out may be the same array as to; extension
    // and the fixed radius of the angle rely on this.
    direction_or_x_axis(from, to, u);
    movdc(from, out, u, distance);
}

// The foot of p on the line through a and b; false (out untouched) when a
// and b coincide.
bool foot_on_line(const double p[3], const double a[3], const double b[3], double out[3]) {
    const double no_normal[3] = {0, 0, 1};
    const int mark = 0;
    int status = 0;
    perpx(p, a, b, no_normal, out, mark, &status);
    return status == 0;
}

// Where the lines a-b and c-d meet (the middle of their common perpendicular
// when skew); false for parallel or degenerate lines.
bool line_meet(const double a[3], const double b[3], const double c[3], const double d[3], double out[3]) {
    const double no_radius = 0;
    const int mode = 1;
    int status = 0;
    crux(a, b, no_radius, c, d, no_radius, out, nullptr, mode, &status);
    return status == 0;
}

const double *nearer_end(const GdimRef &s, const double p[3]) {
    // A tie goes to the first end. The result points into s, so it must not outlive the reference.
    return dist3d(s.a, p) <= dist3d(s.b, p) ? s.a : s.b;
}

bool straight(const GdimRef &r) { return r.shape == GdimShape::kSegment || r.shape == GdimShape::kLine; }

// The extension line from the object at p towards the dimension-line end d:
// l = |p d| - gap (at least 0) and p moved to lie l from d.
void extension(double p[3], const double d[3], double gap, double *l) {
    *l = std::max(0.0, dist3d(p, d) - gap);
    // With p 10 from d and a gap of 2, l is 8 and p ends 2 off the object. A gap longer than the
    // distance gives l = 0 and puts p on d, and the drawer strokes only where l > 0. Since p is
    // overwritten, this has to come after everything that still needs the object's own point.
    move_towards(d, p, *l, p);
}

bool read_two(const ItemRecord *ref1, const ItemRecord *ref2, GdimRef *a, GdimRef *b, int *error) {
    // A missing reference and one that cannot be read get different error codes, so the null test
    // comes first.
    if (!ref1 || !ref2) {
        *error = kGdimUnreachable;
        return false;
    }
    if (!gdim_read_reference(ref1, a) || !gdim_read_reference(ref2, b)) {
        *error = kGdimQueryFails;
        return false;
    }
    return true;
}

// The end of the dimension arc on a line (c the vertex, x the line's point
// towards the text, r the radius) and the extension line from the line's
// object to that end.
void angle_extension(const GdimRef &s, const double d[3], const double c[3], double gap, double p[3], double *l) {
    // A point on the segment has distances to the two ends that add up to its length; a larger
    // sum, beyond rounding, means the arc end lies past the object. For a segment from 0 to 10, an
    // arc end at 13 and a gap of 1, the sum is 16, l becomes 2 and p lies at 11. A line without
    // ends never needs an extension.
    const bool outside = s.shape == GdimShape::kSegment &&
                         dist3d(s.a, d) + dist3d(s.b, d) > dist3d(s.a, s.b) * (1 + 1e-12) + 1e-12;
    if (outside) {
        const double *end = nearer_end(s, d);
        *l = std::max(0.0, dist3d(d, end) - gap);
        move_towards(d, end, *l, p);
    } else {
        *l = 0;
        // Nothing is to be drawn, yet p still has to differ from d: the arrowheads take their
        // radial direction from it, and the measured value takes d-p as one side of the angle.
        move_towards(d, c, 1.0, p);
    }
}

// The point of the line p-q nearer to x, or the other one when the nearer
// lies on x (it gives no direction).
const double *toward_line(const double x[3], const double p[3], const double q[3]) {
    const double *nearer = dist3d(p, x) <= dist3d(q, x) ? p : q, *other = nearer == p ? q : p;
    // An arc of radius 1 with its end on the object puts p exactly on the vertex, one unit in; the
    // arc end then gives the direction.
    return dist3d(nearer, x) > 1e-9 ? nearer : other;
}

}  // namespace

extern "C" {

void gdim_set_fixed_distance_flag(int on) { fixed_flag() = on ? 1 : 0; }
int gdim_fixed_distance_flag(void) { return fixed_flag(); }

// The ends are found from the text, then shifted to the fixed distance, and the extension lines
// are cut last. The result is built in a local and copied at the end, so a failure leaves out as
// it was. The member e of in is both read and written.
int gdim_eval_distance(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                       int *error) {
    *error = 0;
    GdimRef a, b;
    if (!read_two(ref1, ref2, &a, &b, error)) return 0;
    if (a.shape == GdimShape::kPolyline || b.shape == GdimShape::kPolyline) {
        *error = kGdimPolyline;
        return 0;
    }
    // Items that are neither points nor straight have no distance to show.
    if ((a.shape != GdimShape::kPoint && !straight(a)) || (b.shape != GdimShape::kPoint && !straight(b))) {
        *error = kGdimQueryFails;
        return 0;
    }
    GdimGeometry g{};
    const double *t = in->t;
    if (a.shape == GdimShape::kPoint && b.shape == GdimShape::kPoint) {
        vec_copy(g.p1, a.a);
        vec_copy(g.p2, b.a);
        double u[3], w[3], along[3];
        direction_or_x_axis(g.p1, g.p2, u);
        direction_or_x_axis(g.p1, t, w);
        vec_copy(g.d1, g.p1);
        vec_copy(g.d2, g.p2);
        if (vec_dot(u, w) >= kSameDirection) {
            // A second point one unit along u gives the line through the text parallel to p1-p2.
            // For points (0,0) and (10,0) with the text at (4,3), the ends become (0,3) and
            // (10,3).
            for (int i = 0; i < 3; ++i) along[i] = t[i] + u[i];
            foot_on_line(g.p1, t, along, g.d1);
            foot_on_line(g.p2, t, along, g.d2);
        }
    } else if (a.shape == GdimShape::kPoint || b.shape == GdimShape::kPoint) {
        // One point and one segment or line: the foot of the text position
        // on the straight item, and the point's foot on the line through
        // the text position and that foot.
        const bool point_first = a.shape == GdimShape::kPoint;
        const GdimRef &point = point_first ? a : b, &line = point_first ? b : a;
        // These pointers keep end 1 with the first reference and end 2 with the second, whichever
        // of them is the point.
        double *on_line = point_first ? g.d2 : g.d1, *at_point = point_first ? g.d1 : g.d2;
        double *line_start = point_first ? g.p2 : g.p1, *point_start = point_first ? g.p1 : g.p2;
        // The foot on the line comes first because the next step uses it. With the line along x,
        // the text at (4,3) and the point at (7,5), on_line is (4,0) and at_point is (4,5), a
        // distance of 5. If the text lies on the line itself, the second foot fails and the point
        // stands for its own end.
        if (!foot_on_line(t, line.a, line.b, on_line)) vec_copy(on_line, line.a);
        if (!foot_on_line(point.a, t, on_line, at_point)) vec_copy(at_point, point.a);
        vec_copy(point_start, point.a);
        // A line without ends starts its extension at the foot, which makes its length zero; a
        // segment starts it at the nearer end.
        vec_copy(line_start, line.shape == GdimShape::kLine ? on_line : nearer_end(line, on_line));
    } else {
        if (!foot_on_line(t, a.a, a.b, g.d1)) vec_copy(g.d1, a.a);
        if (!foot_on_line(t, b.a, b.b, g.d2)) vec_copy(g.d2, b.a);
        vec_copy(g.p1, a.shape == GdimShape::kLine ? g.d1 : nearer_end(a, g.d1));
        vec_copy(g.p2, b.shape == GdimShape::kLine ? g.d2 : nearer_end(b, g.d2));
    }
    if (in->fixed) {
        // Zero means not measured yet, so the present distance is handed back in e. A negative e
        // leaves the line where the text put it.
        if (in->e == 0) {
            in->e = dist3d(g.p1, g.d1);
        } else if (in->e > 0) {
            double moved[3];
            move_towards(g.p1, g.d1, in->e, moved);
            for (int i = 0; i < 3; ++i) {
                // Both ends move by the same vector, which keeps the length and direction of the
                // line and so the value. With p1 at (0,0), d1 at (0,3) and e = 5, both move by
                // (0,2). The shift must be taken before d1 is changed.
                const double shift = moved[i] - g.d1[i];
                g.d1[i] += shift;
                g.d2[i] += shift;
            }
        }
    }
    extension(g.p1, g.d1, in->g1, &g.l1);
    extension(g.p2, g.d2, in->g2, &g.l2);
    *out = g;
    return 1;
}

int gdim_eval_angle(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                    int *error) {
    *error = 0;
    if (!ref1 || !ref2) {
        *error = kGdimUnreachable;
        return 0;
    }
    // Checked before the references are read, so that an unsuitable item gets the angular error
    // and not the general one. The sign of the stored type plays no part.
    for (const ItemRecord *r : {ref1, ref2}) {
        const int type = std::abs(r->type);
        if (type != kVectorSeries && type != kLine) {
            *error = kGdimAngularNotApplicable;
            return 0;
        }
    }
    GdimRef a, b;
    if (!read_two(ref1, ref2, &a, &b, error)) return 0;
    if (a.shape == GdimShape::kPolyline || b.shape == GdimShape::kPolyline) {
        *error = kGdimPolyline;
        return 0;
    }
    if (!straight(a) || !straight(b)) {
        *error = kGdimQueryFails;
        return 0;
    }
    GdimGeometry g{};
    double *t = in->t;
    // Parallel lines have no vertex; the first line's own point serves instead.
    if (!line_meet(a.a, a.b, b.a, b.b, g.c)) vec_copy(g.c, a.a);
    const double r = dist3d(g.c, t);
    // The ends: through T parallel to the other line, met with this one.
    double da[3], db[3], far[3], x[3];
    for (int i = 0; i < 3; ++i) {
        da[i] = a.b[i] - a.a[i];
        db[i] = b.b[i] - b.a[i];
    }
    // The text and the vertex become opposite corners of a parallelogram with sides along the two
    // lines, so the arc spans the sector that holds the text. For the x and y axes and the text at
    // (3,4), x is (3,0), r is 5 and the ends are (5,0) and (0,5); with the text at (-3,4) the
    // first end is (-5,0).
    for (int i = 0; i < 3; ++i) far[i] = t[i] + db[i];
    if (!line_meet(t, far, a.a, a.b, x) && !foot_on_line(t, a.a, a.b, x)) vec_copy(x, a.b);
    move_towards(g.c, x, r, g.d1);
    for (int i = 0; i < 3; ++i) far[i] = t[i] + da[i];
    if (!line_meet(t, far, b.a, b.b, x) && !foot_on_line(t, b.a, b.b, x)) vec_copy(x, b.b);
    move_towards(g.c, x, r, g.d2);
    // The drawn arc passes through d1, the text and d2, which must be distinct. A text on the
    // second end is moved, in the caller's input, to the arc point above the chord's middle.
    if (dist3d(t, g.d2) < 1e-7) {
        double middle[3];
        for (int i = 0; i < 3; ++i) middle[i] = (g.d1[i] + g.d2[i]) / 2;
        move_towards(g.c, middle, r, t);
    }
    angle_extension(a, g.d1, g.c, in->g1, g.p1, &g.l1);
    angle_extension(b, g.d2, g.c, in->g2, g.p2, &g.l2);
    if (in->fixed) {
        const double old = dist3d(g.d1, g.c);
        if (in->e == 0) {
            in->e = old;
        } else if (in->e > 0) {
            move_towards(g.c, g.d1, in->e, g.d1);
            move_towards(g.c, g.d2, in->e, g.d2);
            // The extensions were measured at the text's radius and change with the arc: from
            // radius 5 to e = 7, a length of 2 becomes 4. A zero length stays zero.
            if (g.l1 > 0) g.l1 = std::max(0.0, g.l1 + in->e - old);
            if (g.l2 > 0) g.l2 = std::max(0.0, g.l2 + in->e - old);
        }
    }
    *out = g;
    return 1;
}

int gdim_eval_radius(const ItemRecord *ref1, GdimEvalInput *in, GdimGeometry *out, int *error) {
    *error = 0;
    if (!ref1) {
        *error = kGdimUnreachable;
        return 0;
    }
    if (std::abs(ref1->type) != kArc) {
        *error = kGdimRadiusNotApplicable;
        return 0;
    }
    GdimRef arc;
    if (!gdim_read_reference(ref1, &arc)) {
        *error = kGdimQueryFails;
        return 0;
    }
    GdimGeometry g{};
    const double *m = arc.a, radius = arc.radius;
    double u[3];
    direction_or_x_axis(m, in->t, u);
    movdc(m, g.d2, u, radius);
    // Inside the circle the line runs from the centre to the circle; on or outside it, from the
    // circle out to twice the radius. With radius 4, a text 3 or 6 from the centre gives a line of
    // length 4, so the value is the radius either way.
    if (radius > dist3d(m, in->t)) {
        vec_copy(g.d1, m);
    } else {
        const double twice = 2 * radius;
        movdc(m, g.d1, u, twice);
    }
    // The extension points coincide with the ends and both lengths stay zero. The fixed distance
    // is not used for this kind.
    vec_copy(g.p1, g.d1);
    vec_copy(g.p2, g.d2);
    vec_copy(g.c, m);
    *out = g;
    return 1;
}

int gdim_eval_projection(const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                         int *error) {
    *error = 0;
    if (!ref1 || !ref2) {
        *error = kGdimUnreachable;
        return 0;
    }
    // This refusal prints its own message and leaves error at 0, which gdim_evaluate_item turns
    // into a general code.
    if (std::abs(ref1->type) != kPoint || std::abs(ref2->type) != kPoint) {
        vel_printf("(E) GDIMENSION not supported.\n");
        return 0;
    }
    GdimRef a, b;
    if (!read_two(ref1, ref2, &a, &b, error)) return 0;
    GdimGeometry g{};
    vec_copy(g.p1, a.a);
    vec_copy(g.p2, b.a);
    vec_copy(g.d1, a.a);
    vec_copy(g.d2, b.a);
    const double *t = in->t;
    // A text level with the points, bounds included, gives a vertical line at its x; above or
    // below them, a horizontal one at its y. For (0,0) and (10,4), a text at (12,2) measures 4 and
    // one at (5,7) measures 10.
    const bool between = t[1] >= std::min(a.a[1], b.a[1]) && t[1] <= std::max(a.a[1], b.a[1]);
    if (between) {
        g.d1[0] = g.d2[0] = t[0];
    } else {
        g.d1[1] = g.d2[1] = t[1];
    }
    extension(g.p1, g.d1, in->g1, &g.l1);
    extension(g.p2, g.d2, in->g2, &g.l2);
    *out = g;
    return 1;
}

int gdim_eval_kind(int kind, const ItemRecord *ref1, const ItemRecord *ref2, GdimEvalInput *in, GdimGeometry *out,
                   int *error) {
    switch (kind) {
        case kGdimDistance: return gdim_eval_distance(ref1, ref2, in, out, error);
        case kGdimAngle: return gdim_eval_angle(ref1, ref2, in, out, error);
        case kGdimRadius: return gdim_eval_radius(ref1, in, out, error);
        case kGdimProjection: return gdim_eval_projection(ref1, ref2, in, out, error);
        default: *error = kGdimNoSuchKind; return 0;
    }
}

int gdim_evaluate_item(const ItemRecord *item, GdimGeometry *out, double normal[3], int *error) {
    *error = 0;
    if (!item || std::abs(item->type) != kGdim || item->size < gdim_layout::fixed) {
        *error = kGdimQueryFails;
        return 0;
    }
    const int kind = item_int(item, gdim_layout::kind);
    GdimEvalInput in{};
    item_point(item, gdim_layout::text_pos, in.t);
    in.fixed = gdim_fixed_distance_flag();
    // A radius has a single reference, so the second is not looked up.
    const ItemRecord *second = kind == kGdimRadius ? nullptr : gdim_reference(item, 1);
    if (!gdim_eval_kind(kind, gdim_reference(item, 0), second, &in, out, error)) {
        if (*error == 0) *error = kGdimQueryFails;
        return 0;
    }
    int status = 0;
    // The text drag uses this normal for the plane in which it follows the locator.
    plane_normal3(out->d1, out->d2, out->p1, normal, &status);
    return 1;
}

// The points mean different things by kind: for lengths only a and b count, as the two ends, while
// for an angle a-b and c-d are its two sides. Parallel sides and unknown kinds give 0.
double gdim_measured_value(int kind, const double a[3], const double b[3], const double c[3], const double d[3]) {
    if (kind == kGdimDistance || kind == kGdimRadius || kind == kGdimProjection) return dist3d(a, b);
    if (kind != kGdimAngle) return 0;
    double x[3], u[3], w[3];
    if (!line_meet(a, b, c, d, x)) return 0;
    direction_or_x_axis(x, toward_line(x, a, b), u);
    direction_or_x_axis(x, toward_line(x, c, d), w);
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
    // The result lies between 0 and 180 degrees.
    const double cosine = std::max(-1.0, std::min(1.0, vec_dot(u, w)));
    return std::acos(cosine) / kTableRadiansPerDegree;
}

}  // extern "C"

// Fills points with the first end and then the second. An item of another kind than asked for, or
// one that fails to evaluate, gives 0 and leaves points alone.
int gdim_evaluate_points(ItemRecord *gdim, int kind, double points[6]) {
    GdimGeometry g;
    double normal[3];
    int error = 0;
    if (!gdim || item_int(gdim, gdim_layout::kind) != kind || !gdim_evaluate_item(gdim, &g, normal, &error)) return 0;
    std::memcpy(points, g.d1, sizeof g.d1);
    std::memcpy(points + 3, g.d2, sizeof g.d2);
    return 1;
}
