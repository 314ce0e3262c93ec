// pick_by_raytrace: the point under the cursor snapped to the geometry the
// pick ray found. The kinds that work on the hit pieces are tried in a fixed
// order and the first whose point lies within the best distance wins; the
// vertex, point-variable and grid kinds then compete by distance; the free point
// only when nothing else gave a point. The winning kind's letter is kept
// for the command language and announced.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/coordinates/nearest_point.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/picking/pick_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/grid.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_chain.h"

namespace {

// Snap states (the kinds that can win).
enum SnapState {
    kStateIntersection = 1, kStateEnd = 2, kStateTangent = 3, kStatePerpendicular = 4, kStateOnItem = 5,
    kStateVertex = 6, kStateDimension = 7, kStatePipe = 8, kStateVariable = 9, kStateGrid = 10, kStateFree = 11,
    kStateMid = 13,
};
const double kOnCircle = 1e-14;
const double kSteepCosine = 0.9;

int g_last_kind = 0;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void window_of(const double p[3], double w[2]) {
    double v[3];
    world_to_view(p, v);
    view_xy(v, &w[0], &w[1]);
}

// Distance of a model point from the pick point in the view plane.
double pick_distance(const double p[3]) {
    double w[2];
    window_of(p, w);
    const PickState &s = pick_state();
    return std::hypot(w[0] - s.plane[0], w[1] - s.plane[1]);
}

// The parameter along a-b (window plane) of the foot of q's perpendicular.
double foot_parameter(const double a[3], const double b[3], const double q[3]) {
    double wa[2], wb[2], wq[2];
    window_of(a, wa);
    window_of(b, wb);
    window_of(q, wq);
    const double dx = wb[0] - wa[0], dy = wb[1] - wa[1], dd = dx * dx + dy * dy;
    return dd > 0 ? ((wq[0] - wa[0]) * dx + (wq[1] - wa[1]) * dy) / dd : 0.0;
}

void along(const double a[3], const double b[3], double t, double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = a[k] + t * (b[k] - a[k]);
}

bool full_turn(const PickHit &h) { return std::fabs(std::fabs(h.sweep) - kTwoPi) < 1e-4; }

// q taken into the plane of the arc.
void into_arc_plane(const PickHit &h, const double q[3], double out[3]) {
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = q[k] - h.centre[k];
    const double h_n = dot(d, h.normal);
    for (int k = 0; k < 3; ++k) out[k] = q[k] - h_n * h.normal[k];
}

// The circle point on the radius through q; false at the centre.
bool circle_point_toward(const PickHit &h, const double q[3], double out[3]) {
    double p[3], d[3];
    into_arc_plane(h, q, p);
    for (int k = 0; k < 3; ++k) d[k] = p[k] - h.centre[k];
    const double length = std::sqrt(dot(d, d));
    if (length <= 0) return false;
    for (int k = 0; k < 3; ++k) out[k] = h.centre[k] + h.radius * d[k] / length;
    return true;
}

// The foot of the perpendicular from q on the hit piece.
bool foot_on_hit(const PickHit &h, const double q[3], double out[3]) {
    if (h.arc) return circle_point_toward(h, q, out);
    if (!h.has_b) {
        std::memcpy(out, h.a, 3 * sizeof(double));
        return true;
    }
    double d[3], w[3];
    for (int k = 0; k < 3; ++k) d[k] = h.b[k] - h.a[k], w[k] = q[k] - h.a[k];
    const double dd = dot(d, d);
    along(h.a, h.b, dd > 0 ? dot(w, d) / dd : 0.0, out);
    return true;
}

// The end of the hit piece nearer to the pick point.
void nearer_end(const PickHit &h, double out[3]) {
    double a[3], b[3];
    if (h.arc) {
        hit_arc_point(h, 0.0, a);
        hit_arc_point(h, full_turn(h) ? 0.0 : h.sweep, b);
    } else {
        std::memcpy(a, h.a, sizeof a);
        std::memcpy(b, h.has_b ? h.b : h.a, sizeof b);
    }
    std::memcpy(out, pick_distance(a) <= pick_distance(b) ? a : b, sizeof a);
}

// The defining point of the hit item nearest to the pick point; its number.
int nearest_defining_point(const PickHit &h, double out[3]) {
    ItemRecord *item = item_find_by_id(h.item_id);
    if (!item) return 0;
    const std::vector<double> pts = item_defining_points(item);
    int best = 0;
    double best_distance = 0;
    for (size_t i = 0; i * 3 < pts.size(); ++i) {
        const double d = pick_distance(&pts[3 * i]);
        if (best == 0 || d < best_distance) {
            best = int(i) + 1;
            best_distance = d;
            std::memcpy(out, &pts[3 * i], 3 * sizeof(double));
        }
    }
    return best;
}

// The crossing of two segment lines in the view plane, as a point of the
// first; false when parallel.
bool line_crossing(const PickHit &h1, const PickHit &h2, double out[3]) {
    double a[2], b[2], c[2], d[2];
    window_of(h1.a, a);
    window_of(h1.b, b);
    window_of(h2.a, c);
    window_of(h2.b, d);
    const double rx = b[0] - a[0], ry = b[1] - a[1], sx = d[0] - c[0], sy = d[1] - c[1];
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) <= 1e-6 * std::hypot(rx, ry) * std::hypot(sx, sy)) return false;
    const double t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / den;
    along(h1.a, h1.b, t, out);
    return true;
}

// The direction of the viewing ray through a model point: from the eye in
// a perspective view, else the view's depth axis.
void viewing_ray(const double p[3], double out[3]) {
    if (view_state().is_3d) {
        const double *eye = view_parameters().eye;
        for (int k = 0; k < 3; ++k) out[k] = p[k] - eye[k];
        return;
    }
    const double origin[3] = {0, 0, 0}, depth[3] = {0, 1, 0};
    double o[3], d[3];
    view_to_world(origin, o);
    view_to_world(depth, d);
    for (int k = 0; k < 3; ++k) out[k] = d[k] - o[k];
}

// p moved along its viewing ray into the plane of the arc; false when the
// ray runs along the plane (the arc seen edge-on).
bool along_ray_into_arc_plane(const PickHit &arc, const double p[3], double out[3]) {
    double ray[3], d[3];
    viewing_ray(p, ray);
    for (int k = 0; k < 3; ++k) d[k] = p[k] - arc.centre[k];
    const double rn = dot(ray, arc.normal);
    if (std::fabs(rn) < 1e-9 * std::sqrt(dot(ray, ray))) return false;
    const double t = dot(d, arc.normal) / rn;
    for (int k = 0; k < 3; ++k) out[k] = p[k] - t * ray[k];
    return true;
}

// True when the point of the arc's circle lies on the arc's sweep.
bool on_sweep(const PickHit &arc, const double p[3]) {
    if (full_turn(arc)) return true;
    double d[3], across[3];
    for (int k = 0; k < 3; ++k) d[k] = p[k] - arc.centre[k];
    cross(arc.normal, arc.start_dir, across);
    double angle = std::atan2(dot(d, across), dot(d, arc.start_dir));
    const double turn = kTwoPi, slack = 1e-9;
    if (arc.sweep >= 0) {
        if (angle < 0) angle += turn;
        return angle <= arc.sweep + slack;
    }
    if (angle > 0) angle -= turn;
    return angle >= arc.sweep - slack;
}

// Where the straight piece's line, seen along the view, crosses the arc:
// of the crossings on the arc, the one nearest to the pick point.
bool line_arc_crossing(const PickHit &line, const PickHit &arc, double out[3]) {
    double a[3], b[3];
    if (!along_ray_into_arc_plane(arc, line.a, a) || !along_ray_into_arc_plane(arc, line.b, b)) return false;
    double d[3], f[3];
    for (int k = 0; k < 3; ++k) d[k] = b[k] - a[k], f[k] = a[k] - arc.centre[k];
    const double qa = dot(d, d), qb = 2 * dot(f, d), qc = dot(f, f) - arc.radius * arc.radius;
    const double disc = qb * qb - 4 * qa * qc;
    if (qa <= 0 || disc < 0) return false;
    bool found = false;
    double best = 0;
    for (const double sign : {-1.0, 1.0}) {
        double p[3];
        along(a, b, (-qb + sign * std::sqrt(disc)) / (2 * qa), p);
        if (!on_sweep(arc, p)) continue;
        const double distance = pick_distance(p);
        if (!found || distance < best) {
            found = true;
            best = distance;
            std::memcpy(out, p, sizeof p);
        }
    }
    return found;
}

bool intersection(const PickState &s, double out[3], int *state) {
    if (!s.nearest.found || !s.second.found) return false;
    for (const PickHit *h : {&s.nearest, &s.second})
        if (!h->has_b && !h->arc) {
            std::memcpy(out, h->a, 3 * sizeof(double));
            *state = kStateEnd;
            return true;
        }
    *state = kStateIntersection;
    if (s.nearest.arc && s.second.arc) return false;  // two arcs meet only through the shape layer
    if (s.nearest.arc) return line_arc_crossing(s.second, s.nearest, out);
    if (s.second.arc) return line_arc_crossing(s.nearest, s.second, out);
    return line_crossing(s.nearest, s.second, out);
}

bool tangent(const PickState &s, const double current[3], double out[3]) {
    const PickHit &h = s.second.found && s.second.arc ? s.second : s.nearest;
    if (!h.found || !h.arc) return false;
    double c[3], u[3], w[3];
    into_arc_plane(h, current, c);
    for (int k = 0; k < 3; ++k) u[k] = c[k] - h.centre[k];
    const double d = std::sqrt(dot(u, u)), r = h.radius;
    if (std::fabs(d - r) <= kOnCircle) {
        std::memcpy(out, c, sizeof c);
        return true;
    }
    if (d < r) return false;
    for (int k = 0; k < 3; ++k) u[k] /= d;
    cross(h.normal, u, w);
    const double a = r * r / d, b = std::sqrt(r * r - a * a);
    double p1[3], p2[3];
    for (int k = 0; k < 3; ++k) p1[k] = h.centre[k] + a * u[k] + b * w[k], p2[k] = h.centre[k] + a * u[k] - b * w[k];
    std::memcpy(out, pick_distance(p1) <= pick_distance(p2) ? p1 : p2, sizeof p1);
    return true;
}

bool on_item(const PickState &s, const double current[3], double out[3]) {
    const PickHit &h = s.nearest;
    if (!h.found) return false;
    if (h.arc) return circle_point_toward(h, s.point, out);
    if (!h.has_b) {
        std::memcpy(out, h.a, 3 * sizeof(double));
        return true;
    }
    // The ends as seen from the current point in the view: nearly the same
    // direction makes the crossing ill-defined.
    double wa[2], wb[2], wc[2];
    window_of(h.a, wa);
    window_of(h.b, wb);
    window_of(current, wc);
    const double ca[2] = {wa[0] - wc[0], wa[1] - wc[1]}, cb[2] = {wb[0] - wc[0], wb[1] - wc[1]};
    const double la = std::hypot(ca[0], ca[1]), lb = std::hypot(cb[0], cb[1]);
    if (la > 0 && lb > 0 && std::fabs((ca[0] * cb[0] + ca[1] * cb[1]) / (la * lb)) <= kSteepCosine) {
        // Where the line from the current point through the pick point
        // crosses the segment.
        PickHit through;
        std::memcpy(through.a, current, sizeof through.a);
        std::memcpy(through.b, s.point, sizeof through.b);
        if (line_crossing(h, through, out)) return true;
    }
    along(h.a, h.b, std::clamp(foot_parameter(h.a, h.b, s.point), 0.0, 1.0), out);
    return true;
}

void announce_snap(int state, const std::string &extra) {
    if (messages_are_suppressed()) return;
    int group = 10, number = 39 + state;
    if (state == kStateMid) number = 60;
    if (state == kStateVariable) group = 4, number = 28;
    char text[256] = {};
    get_message_text_by_value(group, number, text);
    std::string line = text;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!extra.empty()) line += " " + extra;
    message_line_out(line.c_str(), int(line.size()));
}

}  // namespace

int last_snap_kind() { return g_last_kind; }

void set_last_snap(int kind) { g_last_kind = kind; }

int raytrace_selection_word() {
    // Exactly "YES" or "yes": other spellings (Yes) leave the mode off.
    char *value = vel_getenv("SELECT_RAYTRACE");
    const int on = value && (std::strcmp(value, "YES") == 0 || std::strcmp(value, "yes") == 0);
    std::free(value);
    return on;
}

int pick_by_raytrace(double point[3], unsigned mask, const char *index_name, bool announce) {
    pick_state_reset();
    PickState &s = pick_state();
    s.mask = mask;
    s.index_name = index_name ? index_name : "";
    std::memcpy(s.point, point, sizeof s.point);
    world_to_view(point, s.view_point);
    view_xy(s.view_point, &s.plane[0], &s.plane[1]);
    s.depth = s.view_point[1];
    s.tolerance = pick_tolerance_window();
    s.plane_pick = (view_state().is_3d || raytrace_selection_word()) ? 0 : 1;
    if (mask & kSnapRayWalk) {
        s.hits_wanted = (mask & kSnapIntersection) ? 2 : 1;
        pick_items_on_ray();
    }
    double current[3];
    smt_vec_get_cc(current);

    double best = s.tolerance, found[3] = {0, 0, 0};
    int state = 0;
    std::string extra;
    auto take = [&](bool ok, const double p[3], int kind) {
        if (state || !ok) return;
        const double d = pick_distance(p);
        if (d > best) return;
        best = d;
        std::memcpy(found, p, sizeof found);
        state = kind;
    };
    double p[3];
    const PickHit &h = s.nearest;
    const bool dimension = h.found && h.item_type == 16, pipe = h.found && h.item_type >= 4 && h.item_type <= 9;
    if (h.found && dimension && (mask & kSnapDimension)) take(nearest_defining_point(h, p) > 0, p, kStateDimension);
    else if (h.found && pipe && (mask & kSnapPipe)) take(nearest_defining_point(h, p) > 0, p, kStatePipe);
    else if (h.found && (mask & kSnapEnd)) {
        nearer_end(h, p);
        take(true, p, kStateEnd);
    }
    if (h.found && (mask & kSnapMid)) {
        if (h.arc) {
            if (!full_turn(h)) hit_arc_point(h, 0.5 * h.sweep, p);
            take(!full_turn(h), p, kStateMid);
        } else if (h.has_b) {
            along(h.a, h.b, 0.5, p);
            take(true, p, kStateMid);
        }
    }
    if (mask & kSnapIntersection) {
        int kind = 0;
        const bool ok = intersection(s, p, &kind);
        take(ok, p, kind);
    }
    if (mask & kSnapTangent) take(tangent(s, current, p), p, kStateTangent);
    if (h.found && (mask & kSnapPerpendicular)) take(foot_on_hit(h, current, p), p, kStatePerpendicular);
    if (h.found && (mask & kSnapFootFromPick)) take(foot_on_hit(h, s.point, p), p, kStatePerpendicular);
    if (mask & kSnapOnItem) take(on_item(s, current, p), p, kStateOnItem);

    // Vertex and point variable compete with what was found by distance.
    if (h.found && (mask & kSnapVertex) && (h.item_type == 1 || h.item_type == 2 || h.item_type == 13)) {
        const int number = nearest_defining_point(h, p);
        const double d = number ? pick_distance(p) : 0;
        if (number && d < best) {
            best = d;
            std::memcpy(found, p, sizeof found);
            state = kStateVertex;
            extra = std::to_string(number);
        }
    }
    if (mask & kSnapVariable) {
        char name[33] = {};
        int length = 0, status = 1;
        double d = 0;
        nearest_point_variable(name, sizeof name, &length, best, 1, &d, s.point, &status);
        if (status == 0 && d < best) {
            best = d;
            // The variable's own point.
            std::string variable(name, size_t(length));
            int index = 0;
            const size_t bracket = variable.find('[');
            if (bracket != std::string::npos) {
                index = std::atoi(variable.c_str() + bracket + 1);
                variable.resize(bracket);
            }
            if (hst_get_pnt(variable.c_str(), index, found) == 0) {
                state = kStateVariable;
                extra = std::string(name, size_t(length));
            }
        }
    }
    if (mask & kSnapGrid) {
        const bool ok = nearest_grid_point(s.point, p);
        const double d = ok ? pick_distance(p) : 0;
        if (ok && d < best) {
            best = d;
            std::memcpy(found, p, sizeof found);
            state = kStateGrid;
            extra.clear();
        }
    }
    if (!state && (mask & kSnapFree)) {
        std::memcpy(found, s.point, sizeof found);
        state = kStateFree;
    }
    if (!state) {
        g_last_kind = 0;
        return 1;
    }
    std::memcpy(point, found, sizeof found);
    g_last_kind = state;
    if (announce) announce_snap(state, extra);
    return 0;
}

void raytrace_pick_hook(double point[3], int pick_mode, int, int *status) {
    *status = pick_by_raytrace(point, pick_mode > 0 ? unsigned(pick_mode) : snap_mask(), "");
}
