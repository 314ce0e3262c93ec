// The dimension line or arc of a dimension with its terminators, laid in
// the dimension's own plane outside the principal views, and the strokes
// beyond ends drawn outside (graphics/annotation_drawing/dimensions.h).
#include <cmath>
#include <algorithm>
#include <cstring>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/text/stroke_text.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"

namespace {

double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// p + t v
void moved(const double p[3], double t, const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * v[i];
}

// The shape code of a terminator code as its outside test sees it.
bool drawn_outside(int code) {
    const int low = code & 0xFFFF;
    return low == 3 || low == 8 || low == 19 || low == 24;
}

bool is_stroke_code(int code) {
    const int low = code & 0xFFFF;
    return low >= 27 && low <= 30;
}

// The line between the ends: while a triangle was drawn, between the
// recorded line ends (the bases of triangles, the points of other ends);
// with an end of code 27 to 30, only strokes twice that end's size long
// from such ends; else from start to end.
void draw_dimension_line(const double start[3], const double end[3], const double end1[3], const double end2[3],
                         int code1, int code2, int triangle_switch, int pen, double s1, double s2, int *drawn) {
    double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const double l = length3(d);
    if (l < 1e-12) return;
    for (double &x : d) x /= l;
    double a[3], b[3];
    if (triangle_switch) {
        dimension_stroke(end1, end2, pen, drawn);
        return;
    }
    if (is_stroke_code(code1) || is_stroke_code(code2)) {
        if (is_stroke_code(code1)) {
            moved(start, 2.0 * s1, d, a);
            dimension_stroke(start, a, pen, drawn);
        }
        if (is_stroke_code(code2)) {
            moved(end, -2.0 * s2, d, b);
            dimension_stroke(end, b, pen, drawn);
        }
        return;
    }
    dimension_stroke(start, end, pen, drawn);
}

void draw_arc(const double centre[3], double radius, const double start[3], const double normal[3], double sweep,
              int pen, int *drawn) {
    if (is_opengl_drawing()) {
        int word = pen, number, dash, thickness;
        unpack_pen_word(word, &number, &dash, &thickness);
        OGL_drawArc(centre, radius, start, normal, sweep, number);
        *drawn = 1;
        return;
    }
    const int mode = 1;
    int status = 0;
    drarc_projected(centre, start, normal, radius, sweep, pen, mode, &status);
    *drawn = 1;
}

// The direction at angle theta from the unit start direction about the unit
// normal.
void turned(const double start[3], const double normal[3], double theta, double out[3]) {
    const double side[3] = {normal[1] * start[2] - normal[2] * start[1], normal[2] * start[0] - normal[0] * start[2],
                            normal[0] * start[1] - normal[1] * start[0]};
    for (int i = 0; i < 3; ++i) out[i] = start[i] * std::cos(theta) + side[i] * std::sin(theta);
}

// The arc of an angular dimension, broken for its text: with a text whose
// gap (widest line x width factor x height + 2 heights) is shorter than the
// diameter, two arcs leave the gap free where the text reference lies,
// shifted by the justification's column; otherwise one arc over the sweep.
void draw_arc_with_gap(const DimensionGeometry &g, const double centre[3], double radius, const double start[3],
                       const double normal[3], double sweep, int *drawn) {
    const KeptText k = kept_dimension_text();
    const double h = k.h;
    const double gap = g.has_text && k.widest > 0 ? k.widest * k.advance + 2.0 * h : 0.0;
    if (gap <= 0.0 || gap / (2.0 * radius) >= 1.0) {
        draw_arc(centre, radius, start, normal, sweep, g.pen, drawn);
        return;
    }
    const double half = std::asin(gap / (2.0 * radius));
    const double rise = std::asin(std::min(1.0, std::fabs(h) / (2.0 * radius)));
    const int column = k.justification % 4;
    const double offset = column == 0 ? half : column == 1 ? 2.0 * rise : 2.0 * (rise + half);
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = g.text_reference[i] - centre[i];
    const double c[3] = {start[1] * v[2] - start[2] * v[1], start[2] * v[0] - start[0] * v[2],
                         start[0] * v[1] - start[1] * v[0]};
    double a = std::atan2(c[0] * normal[0] + c[1] * normal[1] + c[2] * normal[2],
                          start[0] * v[0] + start[1] * v[1] + start[2] * v[2]);
    if (a < 0) a += 2.0 * kPi;
    const double first = std::fabs(a - offset), second = std::fabs(sweep - first - 2.0 * half);
    draw_arc(centre, radius, start, normal, first, g.pen, drawn);
    double from[3];
    turned(start, normal, sweep - second, from);
    draw_arc(centre, radius, from, normal, second, g.pen, drawn);
}

// The angle of a direction as the view shows it, in degrees [0, 360).
double view_angle_degrees(const double v[3]) {
    double w[3];
    rotate_to_view(v, w);
    double a = std::atan2(w[2], w[0]) * 180.0 / kPi;
    if (a < 0.0) a += 360.0;
    return a;
}

// Outside the principal views (and in the special drawing mode) the
// dimension is laid in its own plane, through its three points or through
// its line and its stored text reference: the text runs along the
// dimension direction, turned to read from the left, its up vector on the
// upper side as the view shows it, and the terminators' perpendicular lies
// in the plane. False when the view is a principal one or the plane is
// not defined; n is then the in-view perpendicular.
bool lay_in_plane(const DimensionGeometry &g, const double d[3], double n[3]) {
    TextState &t = text_state();
    t.placed_3d = t.direction_valid = 0;
    const bool principal = !dimension_special_drawing() && view_state().view_kind <= 6;
    double normal[3];
    int bad = 1;
    if (!principal) plane_normal3(g.p1, g.p2, g.angular ? g.p3 : g.text_reference, normal, &bad);
    if (bad) {
        dimension_view_normal(d, n);
        return false;
    }
    double direction[3] = {d[0], d[1], d[2]};
    const double segment[3] = {g.p2[0] - g.p1[0], g.p2[1] - g.p1[1], g.p2[2] - g.p1[2]};
    double H = view_angle_degrees(segment);
    if (H > 90.0 && H <= 270.0) {
        for (double &x : direction) x = -x;
        H -= 180.0;
    }
    double up[3];
    vecpro(normal, direction, up);
    const double ahead[3] = {100.0 * up[0], 100.0 * up[1], 100.0 * up[2]};
    const double G = view_angle_degrees(ahead);
    if (H < 0.0) H += 360.0;
    const bool reverse = (H <= 90.0 && (G < H || G >= H + 180.0)) || (H > 90.0 && H <= 180.0 && G > 90.0 && G < 270.0) ||
                         (H > 180.0 && H <= 270.0 && G > 180.0) || (H > 270.0 && H - 180.0 < G && G < H);
    if (reverse)
        for (double &x : up) x = -x;
    vecpro(d, normal, n);
    std::memcpy(t.direction, direction, sizeof direction);
    std::memcpy(t.up, up, sizeof up);
    t.placed_3d = t.direction_valid = 1;
    return true;
}

// The stroke outside an end reported as outside: along the direction out
// of the line, from the end (or one size beyond it past a triangle) to
// twice the size beyond it.
void outside_extension(const double end[3], const double into[3], double size, int triangle, int pen, int *drawn) {
    double a[3], b[3];
    moved(end, triangle ? -size : 0.0, into, a);
    moved(end, -2.0 * size, into, b);
    dimension_stroke(a, b, pen, drawn);
}

bool depth_inside(const double p[3]) {
    double near = 0, far = 0, v[3];
    if (!view_depth_range(&near, &far)) return true;
    world_to_view(p, v);
    return v[1] >= near && v[1] <= far;
}

}  // namespace

void draw_dimension_geometry(const DimensionGeometry &g, double *text_angle, int *drawn, int *status,
                             double text_at[3], int *text_moved) {
    *status = 0;
    *text_moved = 0;
    const double s1 = sheet_relative_size(&g.sizes[0]), s2 = sheet_relative_size(&g.sizes[1]);
    // Outside dimensions draw no line (or arc) between their ends.
    const bool outside = drawn_outside(g.codes[0]) || drawn_outside(g.codes[1]);
    double d[3] = {0, 0, 0};
    const double *to = g.angular ? g.p3 : g.p2;
    for (int i = 0; i < 3; ++i) d[i] = to[i] - g.p1[i];
    const double l = length3(d);
    if (l < 1e-9) {
        *status = 1;
        return;
    }
    for (double &x : d) x /= l;
    double n[3];
    const bool placed = lay_in_plane(g, d, n);
    // The text angle: the projected text direction.
    double v[3];
    rotate_to_view(placed ? text_state().direction : d, v);
    *text_angle = std::atan2(v[2], v[0]);

    double end1[3], end2[3];
    int triangle = 0;
    // Draws one end: laid in the plane, in space, or as the principal views
    // draw it; true for an outside end.
    const bool cross_ticks = !g.angular && view_state().view_kind > 6 && !dimension_special_drawing();
    auto terminator = [&](const double p[3], const double into[3], const double perpendicular[3], int code,
                          double size, double end[3]) {
        if (placed)
            return draw_terminator_placed(p, into, perpendicular, code, size, g.angular != 0, cross_ticks, g.pen, end,
                                          &triangle, drawn);
        return draw_terminator_3d(p, into, perpendicular, code, size, g.triangle_mode, g.angular != 0, cross_ticks,
                                  g.pen, end, &triangle, drawn);
    };

    if (g.angular) {
        double centre[3], radius = 0, start[3], normal[3], sweep = 0;
        int bad = 0;
        frame_from_points(g.p1, g.p2, g.p3, centre, &radius, start, normal, &sweep, &bad);
        if (bad) {
            *status = 1;
            return;
        }
        // Tangents into the arc at its two ends, and their perpendiculars.
        double r1[3], r3[3], t1[3], t3[3], n1[3], n3[3];
        for (int i = 0; i < 3; ++i) r1[i] = g.p1[i] - centre[i], r3[i] = g.p3[i] - centre[i];
        vecpro(normal, r1, t1);
        vecpro(r3, normal, t3);
        for (int i = 0; i < 3; ++i) t1[i] /= radius, t3[i] /= radius;
        if (placed) {
            vecpro(t1, normal, n1);
            vecpro(t3, normal, n3);
        } else {
            dimension_view_normal(t1, n1);
            dimension_view_normal(t3, n3);
        }
        const bool out1 = terminator(g.p1, t1, n1, g.codes[0], s1, end1);
        const bool out2 = terminator(g.p3, t3, n3, g.codes[1], s2, end2);
        if (outside && !placed) {
            if (out1) outside_extension(g.p1, t1, s1, triangle, g.pen, drawn);
            if (out2) outside_extension(g.p3, t3, s2, triangle, g.pen, drawn);
            return;
        }
        if (out1) outside_extension(g.p1, t1, s1, triangle, g.pen, drawn);
        draw_arc_with_gap(g, centre, radius, start, normal, sweep, drawn);
        if (out2) outside_extension(g.p3, t3, s2, triangle, g.pen, drawn);
        return;
    }
    // A linear dimension seen end-on, or wholly outside the depth range,
    // is not drawn; an end outside the range gets no terminator.
    double dv[3];
    rotate_to_view(d, dv);
    if (std::fabs(dv[1]) > 0.999) {
        *status = 1;
        return;
    }
    const bool in1 = depth_inside(g.p1), in2 = depth_inside(g.p2);
    if (!in1 && !in2) return;
    const double back[3] = {-d[0], -d[1], -d[2]};
    bool out1 = false, out2 = false;
    std::memcpy(end1, g.p1, sizeof end1);
    std::memcpy(end2, g.p2, sizeof end2);
    if (in1) out1 = terminator(g.p1, d, n, g.codes[0], s1, end1);
    const int first_triangle = triangle;
    if (in2) out2 = terminator(g.p2, back, n, g.codes[1], s2, end2);
    if (place_text_beside_line(g, end1, end2, text_at, drawn)) *text_moved = 1;
    if (outside && !placed) {
        if (out1) outside_extension(g.p1, d, s1, triangle, g.pen, drawn);
        if (out2) outside_extension(g.p2, back, s2, triangle, g.pen, drawn);
        return;
    }
    // A triangle at either end: the line meets each end's own base.
    const bool any_triangle = triangle || first_triangle;
    draw_dimension_line(g.p1, g.p2, end1, end2, g.codes[0], g.codes[1], any_triangle, g.pen, s1, s2, drawn);
}
