// Wire geometry of pipes, bends and tees (graphics/solid_drawing/pipe_wire.h).
// The silhouettes are where the surface normal is perpendicular to the
// line of sight: the view direction in an orthographic view, the ray from
// the eye in a perspective one.
#include "graphics/solid_drawing/pipe_wire.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/redraw/item_draw.h"
#include "graphics/redraw/item_draw_parts.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

using V = std::array<double, 3>;
const double kTol = 1e-4;

V add(const V &a, const V &b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V sub(const V &a, const V &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V mul(const V &a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double dot(const V &a, const V &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V cross(const V &a, const V &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double norm(const V &a) { return std::sqrt(dot(a, a)); }
V unit(const V &a) {
    const double l = norm(a);
    return l > 0 ? mul(a, 1.0 / l) : V{0, 0, 0};
}
V read_point(const ItemRecord *item, size_t offset) {
    V p;
    item_point(item, offset, p.data());
    return p;
}

// Two unit vectors perpendicular to a and to each other.
void frame(const V &a, V *e1, V *e2) {
    const V helper = std::fabs(a[0]) < 0.9 ? V{1, 0, 0} : V{0, 1, 0};
    *e1 = unit(cross(a, helper));
    *e2 = cross(a, *e1);
}

// Where the primitives go, in which pen.
struct Wire {
    bool opengl;
    int pen_word;
    int *drawn;

    void polyline(const std::vector<V> &points) const {
        if (points.size() < 2) return;
        int pen, dash, thickness, word = pen_word;
        unpack_pen_word(word, &pen, &dash, &thickness);
        if (pen <= 0) return;
        if (opengl) {
            const auto *p = reinterpret_cast<const double(*)[3]>(points.data());
            if (dash != 0)
                OGL_drawDashedVector(p, int(points.size()), pen, dash, thickness);
            else
                OGL_drawVector(p, int(points.size()), pen, thickness);
            *drawn = 1;
            return;
        }
        const int move = 0;
        world_move_draw(points[0].data(), move, drawn);
        for (size_t i = 1; i < points.size(); ++i) world_move_draw(points[i].data(), pen_word, drawn);
    }
    void line(const V &a, const V &b) const { polyline({a, b}); }
    void circle(const V &centre, double radius, const V &axis) const {
        int pen, dash, thickness, word = pen_word;
        unpack_pen_word(word, &pen, &dash, &thickness);
        if (pen <= 0 || radius <= 0) return;
        V e1, e2;
        frame(unit(axis), &e1, &e2);
        const V normal = unit(axis);
        const double sweep = 2 * kPi;
        if (opengl) {
            OGL_drawArc(centre.data(), radius, e1.data(), normal.data(), sweep, pen);
            *drawn = 1;
            return;
        }
        const int mode = 1;
        int status = 0;
        drarc_projected(centre.data(), e1.data(), normal.data(), radius, sweep, pen_word, mode, &status);
        *drawn = 1;
    }
};

// The line of sight at a model point: the view direction, or the ray from
// the eye in a perspective view.
V sight_at(const V &p) {
    if (view_state().is_3d) {
        const ViewParameters &w = view_parameters();
        return unit(sub(p, {w.eye[0], w.eye[1], w.eye[2]}));
    }
    double o[3], d[3];
    const double origin[3] = {0, 0, 0}, depth[3] = {0, 1, 0};
    view_to_world(origin, o);
    view_to_world(depth, d);
    return unit(sub({d[0], d[1], d[2]}, {o[0], o[1], o[2]}));
}

int circle_segments() { return std::max(4, view_block().segment_count); }

// The pen word with another pen number (dash and thickness kept).
int with_pen(int word, int pen) {
    int p, dash, thickness, out = 0;
    unpack_pen_word(word, &p, &dash, &thickness);
    out = pack_pen_word(pen, dash, thickness);
    return out;
}

int centre_line_word() {
    int pen = pipe_wire_settings().centre_line_pen, dash = 2, thickness = 0, word = 0;
    word = pack_pen_word(pen, dash, thickness);
    return word;
}

// Cuts the pipe s-e at the view's depth limits (near moved by the largest
// radius across the line of sight): a cut end moves to the limit, its
// radius is interpolated and its end circle drawn. false when the pipe lies wholly in front of
// the near limit or behind the far one. PATCH2744 keeps pipes whole.
bool cut_at_depth_limits(V *s, V *e, double *r1, double *r2, int *flag1, int *flag2) {
    double near_depth = 0, far_depth = 0;
    if (!view_depth_range(&near_depth, &far_depth)) return true;
    char *patch = vel_getenv("PATCH2744");
    const bool keep = patch != nullptr;
    std::free(patch);
    if (keep) return true;
    double vs[3], ve[3], va[3];
    world_to_view(s->data(), vs);
    world_to_view(e->data(), ve);
    const V along = unit(sub(*e, *s));
    rotate_to_view(along.data(), va);
    const double across = std::sqrt(std::max(0.0, 1.0 - va[1] * va[1]));
    const double reach = std::max(std::fabs(*r1), std::fabs(*r2)) * across;
    // Deeper in a parallel view, so that the end circle at the cut lies
    // wholly behind the near plane; towards the eye in perspective (never
    // behind it).
    near_depth = view_state().is_3d ? std::max(1e-5, near_depth - reach) : near_depth + reach;
    if ((vs[1] < near_depth && ve[1] < near_depth) || (vs[1] > far_depth && ve[1] > far_depth)) return false;
    const V s0 = *s, e0 = *e;
    const double a = vs[1], b = ve[1], q1 = *r1, q2 = *r2;
    auto cut = [&](double limit, V *end, double *r, int *flag) {
        const double t = (limit - a) / (b - a);
        *end = add(s0, mul(sub(e0, s0), t));
        *r = q1 + (q2 - q1) * t;
        *flag = 0;
    };
    if (a < near_depth) cut(near_depth, s, r1, flag1);
    if (b < near_depth) cut(near_depth, e, r2, flag2);
    if (a > far_depth) cut(far_depth, s, r1, flag1);
    if (b > far_depth) cut(far_depth, e, r2, flag2);
    return true;
}

// Cylinder or cone from s (radius r1) to e (radius r2).
void cone(const Wire &w, V s, V e, double r1, double r2, int flag1, int flag2) {
    if (!cut_at_depth_limits(&s, &e, &r1, &r2, &flag1, &flag2)) return;
    const V axis = sub(e, s);
    const double length = norm(axis);
    if (length < 1e-7) return;
    const V a = mul(axis, 1.0 / length);
    V e1, e2;
    frame(a, &e1, &e2);
    const V d = sight_at(mul(add(s, e), 0.5));
    // Tangency: cos(phi) (e1 . d) + sin(phi) (e2 . d) = k (a . d) with k
    // the slope of the radius along the axis.
    const double A = dot(e1, d), B = dot(e2, d), C = (r2 - r1) / length * dot(a, d);
    const double R = std::sqrt(A * A + B * B);
    bool generators = R >= kTol && std::fabs(C) <= R;
    if (generators) {
        const double base = std::atan2(B, A), spread = std::acos(std::max(-1.0, std::min(1.0, C / R)));
        for (double phi : {base + spread, base - spread}) {
            const V radial = add(mul(e1, std::cos(phi)), mul(e2, std::sin(phi)));
            w.line(add(s, mul(radial, r1)), add(e, mul(radial, r2)));
        }
    }
    const bool all = pipe_wire_settings().end_circles || !generators;
    if (all || flag1 != 1) w.circle(s, r1, a);
    if (all || flag2 != 1) w.circle(e, r2, a);
}

// The half ellipsoid of a dished end: rim radius m across, depth l along
// the axis from the rim centre c.
void dished_end(const Wire &w, const V &c, const V &axis, double m, double l, int start_flag) {
    const V a = unit(axis);
    V e1, e2;
    frame(a, &e1, &e2);
    const V d = sight_at(add(c, mul(a, l * 0.5)));
    const double A = dot(e1, d), B = dot(e2, d), D = dot(a, d);
    const double e = std::sqrt(A * A + B * B);
    const bool along = e < kTol;
    if (!along) {
        int steps = circle_segments() / 4;
        if (w.opengl && steps > 15) steps /= 2;
        steps = std::max(1, steps);
        const double q = std::atan2(B, A);
        std::vector<V> branch[2];
        for (int k = 0; k <= steps; ++k) {
            const double t = (kPi / 2) * k / steps;
            const double ct = std::cos(t), st = std::sin(t);
            if (ct < 1e-9) {
                const V apex = add(c, mul(a, l));
                for (auto &b : branch) b.push_back(apex);
                continue;
            }
            // A cos p + B sin p = -(m/l) tan(t) D.
            const double g = -(m * st * D) / (l * ct * e);
            if (std::fabs(g) > 1.0) {
                for (auto &b : branch) {
                    w.polyline(b);
                    b.clear();
                }
                continue;
            }
            const double spread = std::acos(g);
            for (int side = 0; side < 2; ++side) {
                const double p = q + (side ? -spread : spread);
                branch[side].push_back(
                    add(c, add(mul(add(mul(e1, std::cos(p)), mul(e2, std::sin(p))), m * ct), mul(a, l * st))));
            }
        }
        for (auto &b : branch) w.polyline(b);
    }
    if (start_flag != 1 || along || pipe_wire_settings().end_circles) w.circle(c, m, a);
}

// The silhouettes of the torus section of a bend: tube radius r about the
// circle of radius big through start, about centre, sweeping to the end.
void torus(const Wire &w, const V &centre, const V &axis_in, const V &start, const V &end, double r, double big) {
    const V u = unit(sub(start, centre));
    const V to_end = unit(sub(end, centre));
    // The sweep runs from start to end the short way round, whatever the
    // sign of the stored axis; a half turn takes the axis to decide.
    V wv = unit(sub(to_end, mul(u, dot(u, to_end))));
    if (norm(wv) < 0.5) wv = unit(cross(unit(axis_in), u));
    const V b = cross(u, wv);
    const double sweep = std::atan2(dot(to_end, wv), dot(to_end, u));
    if (sweep < 1e-9) return;
    int steps = int(std::floor(circle_segments() * sweep / (2 * kPi) + 0.5));
    if (w.opengl && steps > 15) steps /= 4;
    steps = std::max(1, steps);
    // Seen with its axis across a parallel view, the tube runs along the
    // line of sight where its radial direction is across it too: a circle.
    const V d0 = sight_at(centre);
    if (!view_state().is_3d && std::fabs(dot(b, d0)) < kTol) {
        double at = std::atan2(-dot(u, d0), dot(wv, d0));
        for (int turn = 0; turn < 2; ++turn, at += kPi) {
            const double th = std::fmod(at + 4 * kPi, 2 * kPi);
            if (th <= kTol || th >= sweep - kTol) continue;
            const V rho = add(mul(u, std::cos(th)), mul(wv, std::sin(th)));
            w.circle(add(centre, mul(rho, big)), r, cross(b, rho));
        }
    }
    std::vector<V> branch[2];
    V previous = {0, 0, 0};
    for (int k = 0; k <= steps; ++k) {
        const double th = sweep * k / steps;
        const V rho = add(mul(u, std::cos(th)), mul(wv, std::sin(th)));
        const V c = add(centre, mul(rho, big));
        const V d = sight_at(c);
        const double pr = dot(rho, d), pb = dot(b, d);
        if (std::fabs(pr) < kTol && std::fabs(pb) < kTol) {
            // The tube runs along the line of sight here (its circle is
            // drawn above): the outline breaks.
            for (auto &br : branch) {
                w.polyline(br);
                br.clear();
            }
            continue;
        }
        // The direction around the tube whose normal is across the sight,
        // kept on the side nearer to the previous step's.
        V n = unit(add(mul(rho, pb), mul(b, -pr)));
        if (k > 0 && dot(n, previous) < 0) n = mul(n, -1.0);
        previous = n;
        branch[0].push_back(add(c, mul(n, r)));
        branch[1].push_back(sub(c, mul(n, r)));
    }
    for (auto &br : branch) w.polyline(br);
    if (pipe_wire_settings().end_circles) {
        w.circle(start, r, cross(b, u));
        w.circle(end, r, cross(b, to_end));
    }
}

// A tee: the branch of radius a along the branch axis from the junction p
// onto the main pipe of radius bm along the main axis.
void tee(const Wire &w, const V &p, const V &branch_axis, const V &main_axis, double a, double bm) {
    const V u = unit(branch_axis), v = unit(main_axis);
    const double ct = dot(u, v);
    const V across = unit(sub(v, mul(u, ct)));  // perpendicular to the branch, in the plane of both axes
    const double st = std::sqrt(std::max(0.0, 1.0 - ct * ct));
    if (st < 1e-9) return;
    const V side = cross(u, across);
    const int n = circle_segments();
    std::vector<V> saddle;
    for (int k = 0; k <= n; ++k) {
        const double phi = 2 * kPi * k / n;
        const double x = a * std::cos(phi), y = a * std::sin(phi);
        const double t = (y * ct - std::sqrt(std::fabs(bm * bm - x * x))) / st;
        saddle.push_back(add(p, add(add(mul(side, x), mul(across, y)), mul(u, -t))));
    }
    w.polyline(saddle);
    const double reach = (std::fabs(ct) * a + bm) / std::fabs(st);
    const V end = add(p, mul(u, reach));
    const V d = sight_at(end);
    const double A = dot(side, d), B = dot(across, d);
    if (std::sqrt(A * A + B * B) >= 1e-5) {
        const double base = std::atan2(B, A) + kPi / 2;
        for (double phi : {base, base + kPi}) {
            const double x = a * std::cos(phi), y = a * std::sin(phi);
            const double t = (y * ct - std::sqrt(std::fabs(bm * bm - x * x))) / st;
            const V radial = add(mul(side, x), mul(across, y));
            w.line(add(p, add(radial, mul(u, -t))), add(end, radial));
        }
    }
    if (pipe_wire_settings().centre_lines) Wire{w.opengl, centre_line_word(), w.drawn}.line(end, p);
}

}  // namespace

PipeWireSettings &pipe_wire_settings() {
    static PipeWireSettings s;
    return s;
}

void draw_pipe_wire(const ItemRecord *item, int pen_override, bool opengl, int *drawn) {
    const int code = std::abs(item->type);
    if (code < 4 || code > kTee || !item->data) return;
    const size_t pen_offset = code == kBend ? bend_layout::pen : code == kTee ? tee_layout::pen : pipe_layout::pen;
    int word = item_int(item, pen_offset);
    word = pen_override > 0 ? with_pen(word, pen_override) : apply_override_pen(word);
    const Wire w{opengl, word, drawn};
    const Wire centre{opengl, centre_line_word(), drawn};
    const PipeWireSettings &s = pipe_wire_settings();
    if (code == kTee) {
        if (!s.outline) return;
        tee(w, read_point(item, tee_layout::point), read_point(item, tee_layout::u), read_point(item, tee_layout::v),
            item_real(item, tee_layout::size1), item_real(item, tee_layout::size2));
        return;
    }
    if (code == kBend) {
        const V start = read_point(item, bend_layout::points), corner = read_point(item, bend_layout::points + 24),
                end = read_point(item, bend_layout::points + 48);
        if (!s.outline) {
            if (opengl)
                w.polyline({start, corner, end});
            else
                draw_pipe_centre_lines(item, drawn);
            return;
        }
        torus(w, read_point(item, bend_layout::points + 72), read_point(item, bend_layout::points + 96), start, end,
              item_real(item, bend_layout::size1), item_real(item, bend_layout::size2));
        if (s.centre_lines) centre.polyline({start, corner, end});
        return;
    }
    const V start = read_point(item, pipe_layout::start), end = read_point(item, pipe_layout::end);
    if (!s.outline) {
        if (opengl)
            w.line(start, end);
        else
            draw_pipe_centre_lines(item, drawn);
        return;
    }
    const double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
    const int flag1 = item_int(item, pipe_layout::word1), flag2 = item_int(item, pipe_layout::word2);
    if (code == kPipeLast) {
        V axis = sub(end, start);
        if (norm(axis) < 1e-7) axis = read_point(item, pipe_layout::vector);
        dished_end(w, start, axis, r1, r2, flag1);
        return;
    }
    cone(w, start, end, r1, r2, flag1, flag2);
    if (s.centre_lines) centre.line(start, end);
}

bool draw_pipe_wire_item(const ItemRecord *item, int *drawn) {
    draw_pipe_wire(item, 0, false, drawn);
    return true;
}
