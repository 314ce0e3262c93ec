// The plan elements of the boundary walk and their geometry; see
// plan_elements.h.
#include "commands/creation/regions/plan_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"
#include "kernel/state/flags.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/layer_state.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

namespace {

double cross2(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }
double dot2(const double a[2], const double b[2]) { return a[0] * b[0] + a[1] * b[1]; }
double dist2(const double a[2], const double b[2]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Drops z, moves to the reference and divides by scale, which must not be 0: (12, 7) with
// reference (10, 5) and scale 2 becomes (1, 1).
void to_plan(const double p[3], const double reference[2], double scale, double out[2]) {
    out[0] = (p[0] - reference[0]) / scale;
    out[1] = (p[1] - reference[1]) / scale;
}

// The angle of a point about the arc's centre, from its start in the
// sweep's sense, in [0, 2 pi).
double arc_offset(const PlanElement &e, const double p[2]) {
    double angle = std::atan2(p[1] - e.centre[1], p[0] - e.centre[0]) - e.start;
    // Mirroring the angle for a negative sweep makes offsets grow along the arc either way: start
    // 0, sweep -pi/2 and a point at -pi/4 give pi/4.
    if (e.sweep < 0) angle = -angle;
    normalize_angle(&angle);
    return angle;
}

void arc_point(const PlanElement &e, double angle, double p[2]) {
    p[0] = e.centre[0] + e.radius * std::cos(angle);
    p[1] = e.centre[1] + e.radius * std::sin(angle);
}

void add_arc(const PlanElement &base, double start, double sweep, int half, std::vector<PlanElement> *out) {
    PlanElement e = base;
    e.arc = true;
    e.segment = half;
    e.start = start;
    e.sweep = sweep;
    arc_point(e, start, e.a);
    arc_point(e, start + sweep, e.b);
    out->push_back(e);
}

void gather_series(const ItemRecord *item, const double reference[2], double scale, std::vector<PlanElement> *out) {
    const int n = item_vertex_count(item);
    for (int k = 1; k < n; ++k) {
        int32_t pen = 0;
        double p[3], q[3];
        // The pen word at the end vertex decides whether the segment counts; 0 leaves it out.
        if (!item_vertex_word(item, kFirstWords, k, &pen) || pen == 0) continue;
        item_vertex(item, kFirstPolygon, k - 1, p);
        item_vertex(item, kFirstPolygon, k, q);
        PlanElement e;
        e.item_id = item->id;
        // Segments are numbered by their end vertex counted from 1, so the first one is 2.
        e.segment = k + 1;
        to_plan(p, reference, scale, e.a);
        to_plan(q, reference, scale, e.b);
        // Compared in plan, so a vertical segment drops out too. The straight-line branches below
        // divide by the length and rely on this.
        if (e.a[0] == e.b[0] && e.a[1] == e.b[1]) continue;
        out->push_back(e);
    }
}

void gather_arc(const ItemRecord *item, const double reference[2], double scale, double min_radius,
                std::vector<PlanElement> *out) {
    double centre[3], start_dir[3], normal[3];
    item_point(item, arc_layout::centre, centre);
    item_point(item, arc_layout::start_dir, start_dir);
    item_point(item, arc_layout::normal, normal);
    const double radius = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
    // A tilted arc would not be a circle in plan; the limit allows about 2.6 degrees. min_radius
    // is compared before the scaling.
    if (std::fabs(normal[2]) < 0.999 || radius <= min_radius) return;
    PlanElement base;
    base.item_id = item->id;
    to_plan(centre, reference, scale, base.centre);
    base.radius = radius / scale;
    if (std::fabs(sweep) >= kTwoPi - 1e-9) {
        // A full circle: two halves through centre - r x and centre + r x.
        add_arc(base, 0.0, M_PI, 1, out);
        add_arc(base, M_PI, M_PI, 2, out);
        return;
    }
    // A normal pointing down reverses the sweep as seen from above: sweep pi/2 with normal z -1
    // becomes -pi/2.
    const double sense = sweep * normal[2] < 0 ? -1.0 : 1.0;
    // The start direction seen from above: its angle in plan.
    add_arc(base, std::atan2(start_dir[1], start_dir[0]), sense * std::fabs(sweep), 0, out);
}

}  // namespace

int plan_elements_gather(int kind, const char *name, const double reference[2], double scale, double min_radius,
                         std::vector<PlanElement> *out) {
    out->clear();
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), kind, 0, name ? int(std::strlen(name)) : 0, name ? name : "", &items);
    for (const ItemRecord *item : items) {
        // After a reset out may hold only part of the elements, so a result of 0 means the list is
        // incomplete.
        if (end_of_command_reset()) return 0;
        if (!layer_is_visible(item->layer)) continue;
        switch (std::abs(item->type)) {
            case kVectorSeries: gather_series(item, reference, scale, out); break;
            case kArc: gather_arc(item, reference, scale, min_radius, out); break;
            default: break;
        }
    }
    return 1;
}

double plan_length(const PlanElement &e) { return e.arc ? e.radius * std::fabs(e.sweep) : dist2(e.a, e.b); }

// t is a distance from the start, not a fraction, and is not clamped: on the line (0, 0) to (4,
// 0), t = 1 gives (1, 0). On an arc t / radius is the angle walked.
void plan_point_at(const PlanElement &e, double t, double p[2]) {
    if (e.arc) {
        arc_point(e, e.start + (e.sweep < 0 ? -t : t) / e.radius, p);
        return;
    }
    const double length = plan_length(e);
    p[0] = e.a[0] + (e.b[0] - e.a[0]) * t / length;
    p[1] = e.a[1] + (e.b[1] - e.a[1]) * t / length;
}

void plan_tangent_at(const PlanElement &e, double t, double d[2]) {
    if (e.arc) {
        const double sense = e.sweep < 0 ? -1.0 : 1.0;
        const double angle = e.start + sense * t / e.radius;
        // This is the derivative of the arc point by distance, so it has length 1: at angle 0 it
        // is (0, 1) for a positive sweep and (0, -1) for a negative one.
        d[0] = -sense * std::sin(angle);
        d[1] = sense * std::cos(angle);
        return;
    }
    const double length = plan_length(e);
    d[0] = (e.b[0] - e.a[0]) / length;
    d[1] = (e.b[1] - e.a[1]) / length;
}

// Undoes plan_point_at for a point on the element. On a line it is the projection, which can fall
// below 0 or beyond the length: (1, 3) against (0, 0) to (4, 0) gives 4 / 4 = 1.
double plan_position(const PlanElement &e, const double p[2]) {
    if (e.arc) {
        double angle = arc_offset(e, p);
        // A point just before the start counts as the start.
        if (angle > std::fabs(e.sweep) && angle > kTwoPi - 1e-6) angle = 0;
        return angle * e.radius;
    }
    const double r[2] = {e.b[0] - e.a[0], e.b[1] - e.a[1]}, w[2] = {p[0] - e.a[0], p[1] - e.a[1]};
    return dot2(w, r) / plan_length(e);
}

bool plan_on_element(const PlanElement &e, const double p[2], double touch) {
    if (e.arc) {
        if (std::fabs(dist2(p, e.centre) - e.radius) > touch) return false;
        // The ends are tested by distance first, because a point just before the start has an
        // offset near 2 pi and would fail the sweep test below.
        if (dist2(p, e.a) <= touch || dist2(p, e.b) <= touch) return true;
        return arc_offset(e, p) <= std::fabs(e.sweep);
    }
    const double length = plan_length(e), t = plan_position(e, p);
    if (t < -touch || t > length + touch) return false;
    const double r[2] = {e.b[0] - e.a[0], e.b[1] - e.a[1]}, w[2] = {p[0] - e.a[0], p[1] - e.a[1]};
    // The cross product over the length is the distance from the line: (1, 0.5) against (0, 0) to
    // (4, 0) gives 2 / 4 = 0.5.
    return std::fabs(cross2(r, w)) / length <= touch;
}
