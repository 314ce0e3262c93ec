// The dimension line or arc of a dimension with its terminators
// (graphics/dimensions/dimensions.h).
#include <cmath>
#include <algorithm>
#include <cstring>

#include "graphics/dimensions/dimensions.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/pen_state.h"
#include "graphics/projected_drawing.h"
#include "graphics/text/stroke_text.h"
#include "graphics/view_projection.h"
#include "kernel/geometry.h"
#include "kernel/pen_word.h"

namespace {

const double kPi = 3.14159265358979323846;

double length3(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// p + t v
void moved(const double p[3], double t, const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * v[i];
}

// The shape code of a terminator code as its outside test sees it.
bool drawn_outside(int code) {
    // Only the low 16 bits are compared, so a code with higher bits set, such as 0x10003, still
    // counts as 3.
    const int low = code & 0xFFFF;
    return low == 3 || low == 8 || low == 19 || low == 24;
}

bool is_stroke_code(int code) {
    const int low = code & 0xFFFF;
    return low >= 27 && low <= 30;
}

// The line between the ends: stopping at the bases of triangles, or only
// strokes 2 s long from ends of codes 27 to 30.
void draw_dimension_line(const double start[3], const double end[3], int code1, int code2, int triangle_switch,
                         int pen, double s, int *drawn) {
    double d[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    const double l = length3(d);
    // Coincident ends leave no direction to normalise, so nothing is drawn.
    if (l < 1e-12) return;
    for (double &x : d) x /= l;
    double a[3], b[3];
    // This case wins over the stroke codes. An end with a positive code is pulled inward by s:
    // with ends at 0 and 10, s = 1 and both codes positive, the line runs from 1 to 9.
    if (triangle_switch) {
        moved(start, code1 > 0 ? s : 0.0, d, a);
        moved(end, code2 > 0 ? -s : 0.0, d, b);
        dimension_stroke(a, b, pen, drawn);
        return;
    }
    // The middle stays open here, and an end without a stroke code gets nothing, even when the
    // other end has one.
    if (is_stroke_code(code1) || is_stroke_code(code2)) {
        if (is_stroke_code(code1)) {
            moved(start, 2.0 * s, d, a);
            dimension_stroke(start, a, pen, drawn);
        }
        if (is_stroke_code(code2)) {
            moved(end, -2.0 * s, d, b);
            dimension_stroke(end, b, pen, drawn);
        }
        return;
    }
    dimension_stroke(start, end, pen, drawn);
}

// Both branches set drawn. The OpenGL branch splits the pen word and passes on only its number;
// the projected branch takes the whole word.
void draw_arc(const double centre[3], double radius, const double start[3], const double normal[3], double sweep,
              int pen, int *drawn) {
    if (is_opengl_drawing()) {
        int word = pen, number, dash, thickness;
        splpen(&word, &number, &dash, &thickness);
        OGL_drawArc(centre, radius, start, normal, sweep, number);
        *drawn = 1;
        return;
    }
    const int mode = 1;
    int status = 0;
    drarc_projected(centre, start, normal, &radius, &sweep, &pen, &mode, &status);
    *drawn = 1;
}

// The direction at angle theta from the unit start direction about the unit
// normal.
void turned(const double start[3], const double normal[3], double theta, double out[3]) {
    // side is normal x start, a quarter turn ahead of start, so start must be a unit vector
    // perpendicular to the unit normal. With start (1,0,0), normal (0,0,1) and theta = pi/2, side
    // and the result are (0,1,0).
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
    // A chord as long as the diameter or longer cannot be cut from the circle; leaving here also
    // keeps the asin below within its domain.
    if (gap <= 0.0 || gap / (2.0 * radius) >= 1.0) {
        draw_arc(centre, radius, start, normal, sweep, g.pen, drawn);
        return;
    }
    // The gap is measured as a chord, so it spans an angle of 2 half: a gap of 6 on radius 5 gives
    // half = asin(0.6), about 0.64.
    const double half = std::asin(gap / (2.0 * radius));
    const double rise = std::asin(std::min(1.0, std::fabs(h) / (2.0 * radius)));
    const int column = k.justification % 4;
    // offset is how far before the reference the gap begins. Column 0 centres the gap on the
    // reference, column 1 begins it 2 rise earlier, and the remaining case ends it 2 rise before
    // the reference.
    const double offset = column == 0 ? half : column == 1 ? 2.0 * rise : 2.0 * (rise + half);
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = g.text_reference[i] - centre[i];
    const double c[3] = {start[1] * v[2] - start[2] * v[1], start[2] * v[0] - start[0] * v[2],
                         start[0] * v[1] - start[1] * v[0]};
    // The signed angle of the text reference from start about the normal. v needs no normalising
    // because its length scales both arguments alike.
    double a = std::atan2(c[0] * normal[0] + c[1] * normal[1] + c[2] * normal[2],
                          start[0] * v[0] + start[1] * v[1] + start[2] * v[2]);
    if (a < 0) a += 2.0 * kPi;
    // With sweep 2.0, a = 1.0 and half = offset = 0.2, both arcs are 0.8 long and the gap runs
    // from 0.8 to 1.2.
    const double first = std::fabs(a - offset), second = std::fabs(sweep - first - 2.0 * half);
    draw_arc(centre, radius, start, normal, first, g.pen, drawn);
    double from[3];
    // The second arc is set out backwards from the end of the sweep, so that it finishes exactly
    // there.
    turned(start, normal, sweep - second, from);
    draw_arc(centre, radius, from, normal, second, g.pen, drawn);
}

}  // namespace

// An angular dimension takes its arc from p1, p2 and p3; a linear one runs from p1 to p2. Status 1
// means that no frame was found, the ends coincide or the line is seen nearly end-on; text_angle
// is then left unset. text_at holds a position only when text_moved is 1, which happens only for
// linear dimensions. drawn is not reset here.
void draw_dimension_geometry(const DimensionGeometry &g, double *text_angle, int *drawn, int *status,
                             double text_at[3], int *text_moved) {
    *status = 0;
    *text_moved = 0;
    const double s1 = sheet_relative_size(&g.sizes[0]), s2 = sheet_relative_size(&g.sizes[1]);
    double end1[3], end2[3];
    int triangle = 0;
    if (g.angular) {
        double centre[3], radius = 0, start[3], normal[3], sweep = 0;
        int bad = 0;
        frame_from_points(g.p1, g.p2, g.p3, centre, &radius, start, normal, &sweep, &bad);
        if (bad) {
            *status = 1;
            return;
        }
        draw_arc_with_gap(g, centre, radius, start, normal, sweep, drawn);
        // Tangents into the arc at its two ends.
        double r1[3], r3[3], t1[3], t3[3], n1[3], n3[3];
        // normal x radius vector is a tangent of length radius, hence the division below. The one
        // at p3 is negated to point back into the arc: for a quarter arc of radius 2 about z from
        // (2,0,0) to (0,2,0), t1 is (0,1,0) and t3 is (1,0,0).
        for (int i = 0; i < 3; ++i) r1[i] = g.p1[i] - centre[i], r3[i] = g.p3[i] - centre[i];
        const double c1[3] = {normal[1] * r1[2] - normal[2] * r1[1], normal[2] * r1[0] - normal[0] * r1[2],
                              normal[0] * r1[1] - normal[1] * r1[0]};
        const double c3[3] = {normal[1] * r3[2] - normal[2] * r3[1], normal[2] * r3[0] - normal[0] * r3[2],
                              normal[0] * r3[1] - normal[1] * r3[0]};
        for (int i = 0; i < 3; ++i) t1[i] = c1[i] / radius, t3[i] = -c3[i] / radius;
        dimension_view_normal(t1, n1);
        dimension_view_normal(t3, n3);
        draw_terminator(g.p1, t1, n1, g.codes[0], s1, g.triangle_mode, true, g.pen, end1, &triangle, drawn);
        draw_terminator(g.p3, t3, n3, g.codes[1], s2, g.triangle_mode, true, g.pen, end2, &triangle, drawn);
        double v[3];
        // The text follows the chord from p1 to p3 as the view shows it. View components 0 and 2
        // span the picture and component 1 is depth, so it is left out of the angle.
        const double chord[3] = {g.p3[0] - g.p1[0], g.p3[1] - g.p1[1], g.p3[2] - g.p1[2]};
        rotate_to_view(chord, v);
        *text_angle = std::atan2(v[2], v[0]);
        return;
    }
    double d[3] = {g.p2[0] - g.p1[0], g.p2[1] - g.p1[1], g.p2[2] - g.p1[2]};
    const double l = length3(d);
    if (l < 1e-9) {
        *status = 1;
        return;
    }
    for (double &x : d) x /= l;
    double dv[3];
    rotate_to_view(d, dv);
    // A direction within about 2.6 degrees of the depth axis is refused, since the text angle
    // would rest on two components close to zero. Nothing has been drawn yet at this point.
    if (std::fabs(dv[1]) > 0.999) {
        *status = 1;
        return;
    }
    *text_angle = std::atan2(dv[2], dv[0]);
    double n[3], back[3] = {-d[0], -d[1], -d[2]};
    dimension_view_normal(d, n);
    // Each terminator receives the direction pointing from its own end into the line, hence d here
    // and back for p2. Both calls share triangle, which later decides whether the line is
    // shortened.
    const bool out1 = draw_terminator(g.p1, d, n, g.codes[0], s1, g.triangle_mode, false, g.pen, end1, &triangle,
                                      drawn);
    const bool out2 = draw_terminator(g.p2, back, n, g.codes[1], s2, g.triangle_mode, false, g.pen, end2,
                                      &triangle, drawn);
    // This has to follow both terminators, because it works from end1 and end2, which they supply,
    // rather than from p1 and p2.
    if (place_text_beside_line(g, end1, end2, text_at, drawn)) *text_moved = 1;
    // One outside code is enough to drop the line between the points. With p1 at 0, p2 at 10 and
    // both sizes 1, the strokes run from -2 to 0 and from 10 to 12, each only if its terminator
    // call returned true.
    if (drawn_outside(g.codes[0]) || drawn_outside(g.codes[1])) {
        // Outside dimensions: only the strokes beyond the outside ends.
        double a[3];
        if (out1) {
            moved(g.p1, -2.0 * s1, d, a);
            dimension_stroke(a, g.p1, g.pen, drawn);
        }
        if (out2) {
            moved(g.p2, 2.0 * s2, d, a);
            dimension_stroke(g.p2, a, g.pen, drawn);
        }
        return;
    }
    // The line is given the measured points, not end1 and end2; any shortening for triangles
    // happens inside the call.
    draw_dimension_line(g.p1, g.p2, g.codes[0], g.codes[1], triangle, g.pen, s2, drawn);
}
