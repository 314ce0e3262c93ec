// The terminators of dimension lines: arrowheads, double and reversed
// arrowheads, crosses, ticks and dots, closed arrowheads and triangles, the
// open marks of codes 25 and 31 to 33 and the extra marks of a code's high
// part, and the simpler terminators drawn in space outside the principal
// views (graphics/annotation_drawing/dimensions.h).
#include <cmath>
#include <cstring>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/text/text_state.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"

namespace {

// p + a u + b v
void along(const double p[3], double a, const double u[3], double b, const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = p[i] + a * u[i] + b * v[i];
}

struct Marks {
    const double *p, *d, *n;
    double s;
    int pen;
    int *drawn;
    const double *across = nullptr;  // a tick's second stroke (3D terminators), or none

    void stroke(double a1, double b1, double a2, double b2) const {
        double x[3], y[3];
        along(p, a1, d, b1, n, x);
        along(p, a2, d, b2, n, y);
        dimension_stroke(x, y, pen, drawn);
    }
    // Barbs from the point (shifted by at along d) towards sign along d.
    void arrowhead(double at, double sign, bool closed) const {
        const double l = sign * text_state().arrowhead_length * s, w = text_state().arrowhead_width * s;
        stroke(at, 0, at + l, w);
        stroke(at, 0, at + l, -w);
        if (closed) stroke(at + l, w, at + l, -w);
    }
    void tick() const {
        stroke(0, s, 0, -s);
        if (!across) return;
        double x[3], y[3];
        along(p, s, across, 0, n, x);
        along(p, -s, across, 0, n, y);
        dimension_stroke(x, y, pen, drawn);
    }
    // The base shapes 1 to 12 (ticks first, then the inner shape, the
    // diagonals and the dot); true for an outside end (inner shape 3 or more).
    bool base_shape(int base, bool closed, bool angular) const {
        int inner = base;
        if (base >= 5) {
            tick();
            inner = base - 5;
        }
        switch (base) {
            case 10: diagonal(1, 1); break;
            case 11: diagonal(-1, 1); break;
            case 12: dot(); break;
            default:
                switch (inner) {
                    case 1: arrowhead(0, 1, closed); break;
                    case 2:
                        arrowhead(0, 1, closed);
                        if (!angular) arrowhead(2 * s, 1, closed);
                        break;
                    case 3: arrowhead(0, -1, closed); break;
                    case 4:
                        diagonal(1, 1);
                        diagonal(-1, 1);
                        break;
                    default: break;
                }
        }
        return inner >= 3;
    }
    void diagonal(double a, double b) const { stroke(0.707 * s * a, 0.707 * s * b, -0.707 * s * a, -0.707 * s * b); }
    void dot() const {
        const double r = 0.25 * s;
        if (r < 1e-4) return;
        double centre[3], normal[3];
        std::memcpy(centre, p, sizeof centre);
        const double c[3] = {d[1] * n[2] - d[2] * n[1], d[2] * n[0] - d[0] * n[2], d[0] * n[1] - d[1] * n[0]};
        std::memcpy(normal, c, sizeof normal);
        const double full = 2.0 * kPi;
        if (is_opengl_drawing()) {
            int word = pen, number, dash, thickness;
            unpack_pen_word(word, &number, &dash, &thickness);
            OGL_drawArc(centre, r, d, normal, full, number);
            *drawn = 1;
            return;
        }
        const int mode = 2;
        int status = 0;
        drarc_projected(centre, d, normal, r, full, pen, mode, &status);
        *drawn = 1;
    }
    // The open marks: 25 a bracket opening into the line, 31 a double
    // tick, 32 two rails beside the line, 33 a bracket opening away from it.
    void open_mark(int shape) const {
        switch (shape) {
            case 25:
            case 33: {
                const double along_line = shape == 25 ? 0.5 * s : -0.5 * s;
                tick();
                stroke(0, s, along_line, s);
                stroke(0, -s, along_line, -s);
                break;
            }
            case 31:
                tick();
                stroke(0.5 * s, s, 0.5 * s, -s);
                break;
            default:
                stroke(0, 0.25 * s, s, 0.25 * s);
                stroke(0, -0.25 * s, s, -0.25 * s);
                break;
        }
    }
    // The extra marks of a code's high part (1 to 8), a quarter arrowhead
    // length inside the line (3 to 5) or outside it (6 to 8): 3 and 7 a
    // stroke across, 5 and 8 a stroke to one side (the side of the end's own
    // perpendicular, so the two ends of a line mark opposite sides), 4 and 6
    // that and a tick through the point; 1 one slanted stroke inside, 2 a
    // slanted stroke on either side.
    void high_part(int high) const {
        const double e = 0.25 * text_state().arrowhead_length * s;
        const double a = (high >= 3 && high <= 5) ? e : -e;
        double own[3];
        dimension_view_normal(d, own);
        const double side = (own[0] * n[0] + own[1] * n[1] + own[2] * n[2]) < 0 ? -s : s;
        switch (high) {
            case 1: stroke(e - 0.25 * s, -0.5 * s, e + 0.25 * s, 0.5 * s); break;
            case 2:
                stroke(e - 0.25 * s, -0.5 * s, e + 0.25 * s, 0.5 * s);
                stroke(-e - 0.25 * s, -0.5 * s, -e + 0.25 * s, 0.5 * s);
                break;
            case 3:
            case 7: stroke(a, 0.5 * s, a, -0.5 * s); break;
            case 4:
            case 6:
                stroke(a, 0, a, side);
                stroke(0, s, 0, -s);
                break;
            case 5:
            case 8: stroke(a, 0, a, side); break;
            default: break;
        }
    }
    // A triangle with its tip at the point, length s and base 0.5 s, inside
    // (sign 1) or outside (-1) the line; filled for mode 1.
    void triangle(double sign, int mode) const {
        const double l = sign * s, w = 0.25 * s;
        stroke(0, 0, l, w);
        stroke(l, w, l, -w);
        stroke(l, -w, 0, 0);
        if (mode != 1) return;
        // Filled: strokes across the triangle, a pixel apart at most.
        const double pixels = s / std::max(view_parameters().units_per_pixel, 1e-9);
        const int count = std::max(2, int(pixels));
        for (int k = 1; k < count; ++k) {
            const double t = double(k) / count;
            stroke(t * l, t * w, t * l, -t * w);
        }
    }
};

}  // namespace

void dimension_view_normal(const double direction[3], double normal[3]) {
    // The view's depth axis in model space: in the principal views the axis
    // the view looks along (x for kinds 2 and 5, z for 3 and 6, y for 1 and
    // 4), and just as well defined in every other view.
    const double *r = view_parameters().rotation;
    double axis[3] = {r[1], r[4], r[7]};
    double c[3] = {direction[1] * axis[2] - direction[2] * axis[1], direction[2] * axis[0] - direction[0] * axis[2],
                   direction[0] * axis[1] - direction[1] * axis[0]};
    double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (l < 0.1) {
        // A direction along the view: any perpendicular in the window.
        axis[0] = r[0], axis[1] = r[3], axis[2] = r[6];
        c[0] = direction[1] * axis[2] - direction[2] * axis[1];
        c[1] = direction[2] * axis[0] - direction[0] * axis[2];
        c[2] = direction[0] * axis[1] - direction[1] * axis[0];
        l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    }
    for (int i = 0; i < 3; ++i) normal[i] = l > 0 ? c[i] / l : 0.0;
}

bool draw_terminator(const double point[3], const double d[3], const double n[3], int code, double size,
                     int triangle_mode, bool angular, int pen_word, double line_end[3], int *triangle_switch,
                     int *drawn) {
    int shape = code & 0xFFFF;
    const int high = (code >> 16) & 0xFFFF;
    if (shape == 27) shape = 13;
    if (shape == 28) shape = 6;
    if (shape == 29) shape = 17;
    if (shape == 30) shape = 22;
    std::memcpy(line_end, point, 3 * sizeof(double));
    *triangle_switch = 0;
    const Marks m{point, d, n, size, pen_word, drawn};
    if (high >= 1 && high <= 8 && (shape % 16 != 0 || shape == 32)) m.high_part(high);
    if (shape == 25 || (shape >= 31 && shape <= 33)) {
        m.open_mark(shape);
        return false;
    }
    const bool triangle = triangle_mode != 0 && (shape == 17 || shape == 19 || shape == 22 || shape == 24);
    if (triangle) {
        *triangle_switch = triangle_mode;
        if (shape == 22 || shape == 24) m.tick();
        const double sign = (shape == 17 || shape == 22) ? 1.0 : -1.0;
        m.triangle(sign, triangle_mode);
        along(point, sign * size, d, 0, n, line_end);
        return shape == 19 || shape == 24;
    }
    int base = shape % 16;
    if (base >= 13) base = 1;
    return m.base_shape(base, shape > 15, angular);
}

bool draw_terminator_placed(const double point[3], const double d[3], const double n[3], int code, double size,
                            bool angular, bool cross_ticks, int pen_word, double line_end[3], int *triangle_switch,
                            int *drawn) {
    std::memcpy(line_end, point, 3 * sizeof(double));
    *triangle_switch = 0;
    int base = code & 0xFFFF;
    const int high = (code >> 16) & 0xFFFF;
    double across[3];
    const double c[3] = {n[1] * d[2] - n[2] * d[1], n[2] * d[0] - n[0] * d[2], n[0] * d[1] - n[1] * d[0]};
    std::memcpy(across, c, sizeof across);
    Marks m{point, d, n, size, pen_word, drawn};
    // The marks of the high part (the ticks of "tm" and the others) are the
    // user's choice of end as much as the shape is: drawn here as in the
    // principal views, or an end made in a turned view would lose them.
    if (high >= 1 && high <= 8 && (base % 16 != 0 || base == 32)) m.high_part(high);
    if (base >= 13) base = 1;
    if (cross_ticks) m.across = across;
    return m.base_shape(base, false, angular);
}

bool draw_terminator_3d(const double point[3], const double d[3], const double n[3], int code, double size,
                        int triangle_mode, bool angular, bool cross_ticks, int pen_word, double line_end[3],
                        int *triangle_switch, int *drawn) {
    if (is_opengl_drawing() || (!dimension_special_drawing() && view_state().view_kind <= 6))
        return draw_terminator(point, d, n, code, size, triangle_mode, angular, pen_word, line_end, triangle_switch,
                               drawn);
    return draw_terminator_placed(point, d, n, code, size, angular, cross_ticks, pen_word, line_end,
                                  triangle_switch, drawn);
}
