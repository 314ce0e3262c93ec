// The boundary walk around a seed point; see boundary_trace.h.
//
// The walk keeps the region on its left. From the seed a ray runs along +x
// to the nearest element; there the walk turns onto it and follows it. At
// every later meeting with another element it takes, of all the ways on
// from that point, the one that turns least clockwise from the way back:
// the sharpest left turn, which keeps to the smallest region around the
// seed. Each such meeting point is a vertex; the loop is closed when the
// walk leaves its first vertex again the way it left it the first time.
// A loop that runs clockwise is a hole beside the seed (the ray met an
// island first): the ray then goes on beyond it.
#include "commands/creation/regions/boundary_trace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "commands/creation/regions/plan_elements.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/rounding.h"
#include "kernel/state/settings.h"
#include "model/hits/planar_hits.h"

namespace {

// The walk's plane: paths and elements lie in z = 0 of the plan.
const double kPlanNormal[3] = {0.0, 0.0, 1.0};

struct Vertex {
    double p[2];
    int element;  // the element the walk leaves the vertex on
    int sense;    // +1 towards its end b, -1 towards a
};

enum WalkOutcome { kClosed, kFailed };

// What one walk (at one pair of tolerances) found.
struct Walk {
    std::vector<Vertex> loop;
    double point[2] = {0, 0};  // the last point M reached
    bool hit = false;          // an element was met at all
    int last_element = -1;
};

double dist2(const double a[2], const double b[2]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// The clockwise angle from the direction r to d, in [0, 2 pi).
double clockwise_angle(const double r[2], const double d[2]) {
    double angle = -std::atan2(r[0] * d[1] - r[1] * d[0], r[0] * d[0] + r[1] * d[1]);
    if (angle < 0) angle += kTwoPi;
    return angle;
}

class Walker {
public:
    Walker(const std::vector<PlanElement> &elements, const PlanTolerances &tol, double coincide)
        : el_(elements), tol_(tol), coincide_(coincide) {}

    // One walk from the seed; hits along the seed's ray nearer than
    // ray_min are passed over.
    WalkOutcome run(const double seed[2], double ray_min, Walk *walk);

private:
    // The nearest hit of the ray from m along +x beyond ray_min, leaving
    // out element skip. False when there is none.
    bool ray_hit(const double m[2], double ray_min, int skip, double s[2]) const;
    // The nearest hit along element e from position m in the sense,
    // within what is left of e. False when there is none.
    bool element_hit(int e, int sense, const double m[2], double s[2]) const;
    bool nearest_hit(HitPath *path, int skip, double s[2]) const;
    // The way on from s after arriving in the direction incoming: the
    // element and sense of the sharpest left turn; false when there is
    // none but the way back. came: the element arrived on (or -1).
    bool choose(const double s[2], const double incoming[2], int came, int came_sense, int *element,
                int *sense) const;
    void tangent(int e, int sense, const double p[2], double d[2]) const {
        plan_tangent_at(el_[size_t(e)], plan_position(el_[size_t(e)], p), d);
        if (sense < 0) d[0] = -d[0], d[1] = -d[1];
    }
    bool coincide(const double a[2], const double b[2]) const { return dist2(a, b) <= coincide_; }

    const std::vector<PlanElement> &el_;
    PlanTolerances tol_;
    double coincide_;
};

// The nearest hit of a path on the elements other than skip, through the
// planar hit primitives; false when nothing is hit.
bool Walker::nearest_hit(HitPath *path, int skip, double s[2]) const {
    HitRecord best;
    for (size_t k = 0; k < el_.size(); ++k) {
        if (int(k) == skip) continue;
        const PlanElement &g = el_[k];
        const double a[3] = {g.a[0], g.a[1], 0.0}, b[3] = {g.b[0], g.b[1], 0.0};
        int continuation = 0, status = 1;
        double used = 0.0;
        if (g.arc) {
            const double centre[3] = {g.centre[0], g.centre[1], 0.0};
            const int sense = g.sweep < 0 ? -1 : 1;
            if (path->arc)
                plane_arc_hits_arc(path, centre, g.radius, a, b, sense, &best, &continuation, &status, &used);
            else
                plane_line_hits_arc(path, centre, g.radius, a, b, sense, &best, &continuation, &status, &used);
        } else if (path->arc) {
            plane_arc_hits_segment(path, a, b, &best, &continuation, &status, &used);
        } else {
            plane_line_hits_segment(path, a, b, &tol_.touch, &best, &continuation, &status);
        }
    }
    if (!best.hit) return false;
    s[0] = best.point[0];
    s[1] = best.point[1];
    return true;
}

bool Walker::ray_hit(const double m[2], double ray_min, int skip, double s[2]) const {
    // The ray as a straight path reaching beyond every element, from
    // ray_min on.
    double reach = 1.0;
    for (const PlanElement &e : el_)
        reach = std::max({reach, std::fabs(e.a[0] - m[0]) + std::fabs(e.b[0] - m[0]) + 2 * e.radius + 1});
    const double from[3] = {m[0] + ray_min, m[1], 0.0}, to[3] = {m[0] + ray_min + 2 * reach, m[1], 0.0};
    HitPath path;
    if (!planar_path_straight(from, to, kPlanNormal, &path)) return false;
    return nearest_hit(&path, skip, s);
}

bool Walker::element_hit(int e, int sense, const double m[2], double s[2]) const {
    const PlanElement &cur = el_[size_t(e)];
    const double at = plan_position(cur, m), length = plan_length(cur);
    const double left = sense > 0 ? length - at : at;
    if (left <= tol_.hit) return false;
    const double from[3] = {m[0], m[1], 0.0};
    HitPath path;
    if (cur.arc) {
        const double centre[3] = {cur.centre[0], cur.centre[1], 0.0};
        const int turn = (cur.sweep < 0 ? -1 : 1) * sense;
        if (!planar_path_arc(centre, from, kPlanNormal, turn, left / cur.radius, &path)) return false;
    } else {
        const double *end = sense > 0 ? cur.b : cur.a;
        const double to[3] = {end[0], end[1], 0.0};
        if (!planar_path_straight(from, to, kPlanNormal, &path)) return false;
    }
    return nearest_hit(&path, e, s);
}

bool Walker::choose(const double s[2], const double incoming[2], int came, int came_sense, int *element,
                    int *sense) const {
    const double back[2] = {-incoming[0], -incoming[1]};
    double best = -1;
    for (size_t k = 0; k < el_.size(); ++k) {
        const PlanElement &g = el_[k];
        if (!plan_on_element(g, s, tol_.touch)) continue;
        const double at = plan_position(g, s), length = plan_length(g);
        for (int way : {1, -1}) {
            if (int(k) == came && way == -came_sense) continue;
            if (way > 0 ? at >= length - tol_.touch : at <= tol_.touch) continue;
            double d[2];
            tangent(int(k), way, s, d);
            const double angle = clockwise_angle(back, d);
            // Straight back along an overlapping element is no way on.
            if (angle < 1e-7 || angle > kTwoPi - 1e-7) continue;
            if (best < 0 || angle < best) {
                best = angle;
                *element = int(k);
                *sense = way;
            }
        }
    }
    return best >= 0;
}

WalkOutcome Walker::run(const double seed[2], double ray_min, Walk *walk) {
    walk->loop.clear();
    double m[2] = {seed[0], seed[1]};
    int skip = -1;
    const size_t most_vertices = 3 + 2 * el_.size();
    size_t restarts = 0;
    for (;;) {
        // A walk starts along the ray.
        double s[2];
        walk->point[0] = m[0];
        walk->point[1] = m[1];
        if (!ray_hit(m, restarts == 0 ? ray_min : 0.0, skip, s)) return kFailed;
        walk->hit = true;
        const double east[2] = {1, 0};
        int e = -1, sense = 1;
        if (!choose(s, east, -1, 0, &e, &sense)) return kFailed;
        walk->last_element = e;
        m[0] = s[0];
        m[1] = s[1];
        bool reversed = false, restart = false;
        while (!restart) {
            walk->point[0] = m[0];
            walk->point[1] = m[1];
            if (!element_hit(e, sense, m, s)) {
                if (walk->loop.empty()) {
                    // A dead end before the first vertex: a new walk from here.
                    if (++restarts > el_.size()) return kFailed;
                    skip = e;
                    restart = true;
                    continue;
                }
                if (reversed) return kFailed;
                // A dead end: back along the element once.
                reversed = true;
                const PlanElement &cur = el_[size_t(e)];
                plan_point_at(cur, sense > 0 ? plan_length(cur) : 0.0, m);
                sense = -sense;
                continue;
            }
            double incoming[2];
            tangent(e, sense, s, incoming);
            int next = -1, next_sense = 1;
            const bool way_on = choose(s, incoming, e, sense, &next, &next_sense);
            m[0] = s[0];
            m[1] = s[1];
            walk->point[0] = m[0];
            walk->point[1] = m[1];
            walk->last_element = e;
            if (!way_on) {
                // Only the way back: a dead end at the meeting point.
                if (walk->loop.empty() || reversed) return kFailed;
                reversed = true;
                sense = -sense;
                continue;
            }
            std::vector<Vertex> &loop = walk->loop;
            if (!loop.empty() && coincide(s, loop.front().p) && next == loop.front().element &&
                next_sense == loop.front().sense && loop.size() > 1) {
                // Closed: with the arc pieces at least three entries.
                size_t entries = loop.size();
                for (const Vertex &v : loop) entries += el_[size_t(v.element)].arc ? 1 : 0;
                return entries < 3 ? kFailed : kClosed;
            }
            if (!loop.empty() && coincide(s, loop.back().p)) {
                loop.back().element = next;
                loop.back().sense = next_sense;
            } else {
                if (reversed) return kFailed;
                loop.push_back({{s[0], s[1]}, next, next_sense});
                if (loop.size() > most_vertices) return kFailed;
            }
            e = next;
            sense = next_sense;
        }
    }
}

// The polygon of a closed loop, arc pieces as their intermediate points;
// false for a spike (two straight edges running back on each other).
bool emit(const std::vector<PlanElement> &el, const std::vector<Vertex> &loop, int approximation,
          std::vector<std::vector<double>> *points) {
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex &v = loop[i], &w = loop[(i + 1) % n];
        points->push_back({v.p[0], v.p[1]});
        const PlanElement &g = el[size_t(v.element)];
        if (!g.arc) continue;
        double angle = (plan_position(g, w.p) - plan_position(g, v.p)) / g.radius * v.sense;
        if (angle <= 1e-12) angle += kTwoPi;
        // A piece never turns further than its element (rounding aside).
        angle = std::min(angle, std::fabs(g.sweep));
        double cs = 0, sn = 0;
        int steps = 1;
        arc_step_count(angle, approximation, &cs, &sn, &steps);
        const double turn = (g.sweep < 0 ? -1.0 : 1.0) * v.sense * angle / steps;
        const double start = std::atan2(v.p[1] - g.centre[1], v.p[0] - g.centre[0]);
        for (int k = 1; k < steps; ++k)
            points->push_back({g.centre[0] + g.radius * std::cos(start + k * turn),
                               g.centre[1] + g.radius * std::sin(start + k * turn)});
    }
    // Spikes between consecutive straight edges, the last and first too.
    for (size_t i = 0; i < n; ++i) {
        const Vertex &a = loop[i], &b = loop[(i + 1) % n], &c = loop[(i + 2) % n];
        if (el[size_t(a.element)].arc || el[size_t(b.element)].arc) continue;
        const double u[2] = {b.p[0] - a.p[0], b.p[1] - a.p[1]}, w[2] = {c.p[0] - b.p[0], c.p[1] - b.p[1]};
        const double lu = std::hypot(u[0], u[1]), lw = std::hypot(w[0], w[1]);
        if (lu > 0 && lw > 0 && (u[0] * w[0] + u[1] * w[1]) / (lu * lw) < -0.9999) return false;
    }
    return true;
}

double signed_area(const std::vector<std::vector<double>> &p) {
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        area += a[0] * b[1] - b[0] * a[1];
    }
    return area / 2;
}

// How far along the seed's +x ray the polygon reaches (its last crossing).
double ray_reach(const std::vector<std::vector<double>> &p, const double seed[2]) {
    double reach = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        if ((a[1] - seed[1]) * (b[1] - seed[1]) > 0 || a[1] == b[1]) {
            if (a[1] == seed[1]) reach = std::max(reach, a[0] - seed[0]);
            continue;
        }
        const double t = (seed[1] - a[1]) / (b[1] - a[1]);
        reach = std::max(reach, a[0] + t * (b[0] - a[0]) - seed[0]);
    }
    return reach;
}

// The scale of the walk: 1, or under PATCH3887 for a model whose view box
// diagonal exceeds 5000, 100 (below 100000) or 10000.
double walk_scale() {
    const std::string patch = setting_text_or("PATCH3887", "", 8);
    if (patch.compare(0, 3, "yes") != 0 && patch.compare(0, 3, "YES") != 0) return 1.0;
    double c1[3], c2[3];
    view_box_corner_1(c1);
    view_box_corner_2(c2);
    const double diagonal = std::sqrt((c2[0] - c1[0]) * (c2[0] - c1[0]) + (c2[1] - c1[1]) * (c2[1] - c1[1]) +
                                      (c2[2] - c1[2]) * (c2[2] - c1[2]));
    if (diagonal <= 5000) return 1.0;
    return diagonal < 100000 ? 100.0 : 10000.0;
}

void report_failure(int group_number, const double point[3]) {
    if (messages_are_suppressed()) return;
    char text[96] = "", where[200] = "";
    get_message_text_by_value(9, group_number, text);
    format_point(where, point);
    vel_printf("%s %s\n", text, where);
}

}  // namespace

int boundary_trace(const BoundaryTraceRequest &request, BoundaryTraceResult *result) {
    result->vertices.clear();
    result->has_last_segment = false;
    const double scale = walk_scale();
    const double reference[2] = {scale == 1.0 ? 0.0 : request.seed[0], scale == 1.0 ? 0.0 : request.seed[1]};
    const double seed[2] = {(request.seed[0] - reference[0]) / scale, (request.seed[1] - reference[1]) / scale};
    auto to_world = [&](const double p[2], double out[3]) {
        out[0] = reference[0] + scale * p[0];
        out[1] = reference[1] + scale * p[1];
        out[2] = request.seed[2];
    };
    int approximation = request.approximation > 0 ? request.approximation : view_block().segment_count;
    bool hit = false;
    Walk walk;
    // The hit primitives take the walk's tolerance for arcs (segments are
    // handed theirs) and get their own back when the walk is over.
    double kept_a = 0.0, kept_t = 0.0;
    get_hit_tolerances(&kept_a, &kept_t);
    struct KeptTolerances {
        double a, t;
        ~KeptTolerances() { set_hit_tolerances(&a, &t); }
    } restore{kept_a, kept_t};
    for (const PlanTolerances tol : {PlanTolerances{1e-4, 1e-3}, PlanTolerances{0.03, 0.03}}) {
        set_hit_tolerances(&tol.hit, &kept_t);
        std::vector<PlanElement> elements;
        if (!plan_elements_gather(request.kind, request.name, reference, scale, request.tolerance / scale,
                                  &elements))
            return -1;
        Walker walker(elements, tol, request.tolerance);
        double ray_min = 0;
        for (size_t holes = 0; holes <= elements.size(); ++holes) {
            const WalkOutcome outcome = walker.run(seed, ray_min, &walk);
            hit = hit || walk.hit;
            if (walk.last_element >= 0) {
                const PlanElement &g = elements[size_t(walk.last_element)];
                to_world(g.a, result->last_segment[0]);
                to_world(g.b, result->last_segment[1]);
                result->has_last_segment = true;
            }
            if (outcome != kClosed) break;
            std::vector<std::vector<double>> points;
            if (!emit(elements, walk.loop, approximation, &points)) break;
            if (signed_area(points) < 0) {
                // A hole beside the seed: the ray goes on beyond it.
                ray_min = std::max(ray_min, ray_reach(points, seed));
                continue;
            }
            for (const auto &p : points) {
                PointPen v;
                to_world(p.data(), v.point);
                v.word = request.pen_word;
                result->vertices.push_back(v);
            }
            smt_vec_set_cc(request.seed);
            const int flush = 1;
            display_flush(flush);
            return 0;
        }
    }
    double last[3];
    to_world(walk.point, last);
    report_failure(hit ? 79 : 78, last);
    return -1;
}

int point_pen_array(const std::vector<PointPen> &vertices) {
    int size = kPointPenRecordSize, count = int(vertices.size()), handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return 0;
    std::vector<unsigned char> bytes(vertices.size() * kPointPenRecordSize);
    for (size_t k = 0; k < vertices.size(); ++k) point_pen_write(bytes.data(), int(k), vertices[k]);
    if (count > 0) kernel_array_store(handle, 1, count, bytes.data());
    return handle;
}

std::vector<PointPen> point_pen_records(int array) {
    int count = kernel_array_count(array), first = 1;
    std::vector<unsigned char> bytes(size_t(count) * kPointPenRecordSize);
    if (count > 0) kernel_array_fetch(array, first, count, bytes.data());
    std::vector<PointPen> out(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) out[size_t(k)] = point_pen_read(bytes.data(), k);
    return out;
}
