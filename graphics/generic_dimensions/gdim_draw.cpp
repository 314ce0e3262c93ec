// Drawing a g-dimension of a measured kind: evaluation with the stored
// fixed distance (or measuring it while the text is dragged), the value
// text, the dimension line or arc, leaders, arrowheads, extension lines and
// the text at its point; and the arrowheads themselves
// (graphics/generic_dimensions/gdims.h).
#include <cmath>
#include <cstdlib>
#include <string>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/display_state.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/ogl_primitives.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/submodels/submodels.h"
#include "graphics/text/device_text.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

const int kMove = 0;
const int kDefaultDecimals = 6;

namespace gl = gdim_layout;

// One line of the dimension: through the view, or into the item's
// OpenGL object while OpenGL draws.
void stroke(const double a[3], const double b[3], int pen_word, int *drawn) {
    dimension_stroke(a, b, pen_word, drawn);
}

void midpoint(const double a[3], const double b[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = (a[i] + b[i]) / 2;
}

// A side point for an arrowhead at tip along tip -> behind: the hint when
// it lies off that line, else a point across the line in the view.
void side_point(const double tip[3], const double behind[3], const double hint[3], double out[3]) {
    double u[3], h[3];
    direction_or_x_axis(tip, behind, u);
    for (int i = 0; i < 3; ++i) h[i] = hint[i] - tip[i];
    const double along = vec_dot(h, u);
    double across[3];
    for (int i = 0; i < 3; ++i) across[i] = h[i] - along * u[i];
    double length = 0;
    if (vec_normalise(across, across, &length) && length > 1e-9) {
        for (int i = 0; i < 3; ++i) out[i] = tip[i] - across[i];
        return;
    }
    // Across the line in the plane of the view: u x the view's depth axis.
    const double depth_view[3] = {0, 1, 0};
    double depth[3], zero[3] = {0, 0, 0}, origin[3];
    view_to_world(depth_view, depth);
    view_to_world(zero, origin);
    vec_sub(depth, origin);
    vecpro(u, depth, across);
    if (!vec_normalise(across, across, &length)) across[0] = 1, across[1] = across[2] = 0;
    for (int i = 0; i < 3; ++i) out[i] = tip[i] + across[i];
}

// The point a leader of length reaches from p at the view angle of the
// direction from -> p turned by turn degrees.
void leader_end(const double from[3], const double p[3], double turn, double length, double out[3]) {
    double vf[3], vp[3];
    world_to_view(from, vf);
    world_to_view(p, vp);
    const double angle = std::atan2(vp[2] - vf[2], vp[0] - vf[0]) + turn * kPi / 180;
    const double ve[3] = {vp[0] + length * std::cos(angle), vp[1], vp[2] + length * std::sin(angle)};
    view_to_world(ve, out);
}

struct GdimItem {
    int kind, style, arrow_style, pen_word, font;
    double arrow, char_size;
    std::string text;
};

int item_pen_word(const ItemRecord *item, int forced_pen) {
    int word = item_int(item, gl::pen);
    if (forced_pen) {
        int pen = 0, dash = 0, thickness = 0;
        unpack_pen_word(word, &pen, &dash, &thickness);
        word = pack_pen_word(forced_pen, dash, thickness);
    }
    return apply_override_pen(word);
}

// Evaluates the item as the drawer does: the fixed distance measured and
// stored while its text is dragged, else used with the text moved to the
// line's middle (distance, projection) or onto the arc's ray (angle).
bool evaluate_for_drawing(ItemRecord *item, int kind, GdimGeometry *g) {
    GdimEvalInput in{};
    item_point(item, gl::text_pos, in.t);
    in.g1 = item_real(item, gl::gap1);
    in.g2 = item_real(item, gl::gap2);
    const size_t fixed_at = gl::values + 32;
    const bool dragging = get_gdim_drag_flag() != 0;
    in.fixed = dragging ? 0 : 1;
    in.e = item_real(item, fixed_at);
    int error = 0;
    const ItemRecord *second = kind == kGdimRadius ? nullptr : gdim_reference(item, 1);
    if (!gdim_eval_kind(kind, gdim_reference(item, 0), second, &in, g, &error)) return false;
    if (dragging) {
        if (kind == kGdimDistance || kind == kGdimProjection)
            item_set_real(item, fixed_at, dist3d(g->d1, g->p1) + in.g1);
        else if (kind == kGdimAngle)
            item_set_real(item, fixed_at, dist3d(g->d1, g->c));
        return true;
    }
    if (kind == kGdimDistance || kind == kGdimProjection) {
        midpoint(g->d1, g->d2, in.t);
    } else if (kind == kGdimAngle) {
        const double e = in.e;
        double u[3];
        direction_or_x_axis(g->c, in.t, u);
        movdc(g->c, in.t, u, e);
    }
    item_set_point(item, gl::text_pos, in.t);
    return true;
}

// The angle's arc from d1 through the text point to d2; the text point
// becomes the arc's middle. False when the points make no circle.
bool draw_angle_arc(ItemRecord *item, const GdimGeometry &g, int pen_word, double text_at[3]) {
    double t[3], centre[3], start[3], normal[3], radius = 0, sweep = 0;
    int status = 0;
    item_point(item, gl::text_pos, t);
    frame_from_points(g.d1, t, g.d2, centre, &radius, start, normal, &sweep, &status);
    if (status) {
        vel_printf(" C3PTS on 3 wrong points\n");
        return false;
    }
    if (is_opengl_drawing()) {
        int word = pen_word, number, dash, thickness;
        unpack_pen_word(word, &number, &dash, &thickness);
        OGL_drawArc(centre, radius, start, normal, sweep, number);
    } else {
        const int mode = 1;
        force_native_arcs();
        drarc_projected(centre, start, normal, radius, sweep, pen_word, mode, &status);
        restore_native_arcs();
    }
    double direction[3], middle[3];
    if (std::fabs(sweep - kPi) < 1e-7) {
        vecpro(normal, start, direction);
    } else {
        midpoint(g.d1, g.d2, middle);
        direction_or_x_axis(centre, middle, direction);
        if (sweep > kPi) radius = -radius;
    }
    movdc(centre, text_at, direction, radius);
    item_set_point(item, gl::text_pos, text_at);
    return true;
}

// The point behind each arrowhead: the other end, or for the angle the
// tangent foot of gdim_arrow_point.
void arrow_aims(int kind, const GdimGeometry &g, double behind1[3], double behind2[3]) {
    if (kind == kGdimAngle) {
        gdim_arrow_point(g.d1, g.d2, g.p1, behind1);
        gdim_arrow_point(g.d2, g.d1, g.p2, behind2);
    } else {
        vec_copy(behind1, g.d2);
        vec_copy(behind2, g.d1);
    }
}

void arrowheads(const GdimItem &d, const GdimGeometry &g, int style, int *drawn) {
    double behind1[3], behind2[3], side1[3], side2[3];
    arrow_aims(d.kind, g, behind1, behind2);
    side_point(g.d1, behind1, d.kind == kGdimAngle ? g.c : g.p1, side1);
    side_point(g.d2, behind2, d.kind == kGdimAngle ? g.c : g.p2, side2);
    gdim_arrowhead(g.d1, behind1, side1, d.arrow, style, d.pen_word, drawn);
    gdim_arrowhead(g.d2, behind2, side2, d.arrow, style, d.pen_word, drawn);
}

bool straight_kind(int kind) { return kind == kGdimDistance || kind == kGdimProjection; }

// The dimension line (distance, projection, the moved radius line) or the
// angle's arc; the text point comes back.
bool dimension_line(ItemRecord *item, const GdimItem &d, GdimGeometry *g, double text_at[3], int *drawn) {
    if (d.kind == kGdimAngle) {
        if (!draw_angle_arc(item, *g, d.pen_word, text_at)) return false;
        *drawn = 1;
        return true;
    }
    if (d.kind == kGdimRadius) {
        const double reach = (double(d.text.size()) + 2) * d.char_size + d.arrow;
        double u[3];
        direction_or_x_axis(g->d2, g->d1, u);
        movdc(g->d2, g->d1, u, reach);
    }
    stroke(g->d1, g->d2, d.pen_word, drawn);
    midpoint(g->d1, g->d2, text_at);
    return true;
}

// Leaders outside the ends (styles 2 and 3), each with its arrowhead.
void leaders(const GdimItem &d, const GdimGeometry &g, int *drawn) {
    const double first_length = 2 * d.arrow;
    const double second_length = double(d.text.size()) * d.char_size + 2 * d.arrow;
    double end[3], u[3];
    if (straight_kind(d.kind)) {
        direction_or_x_axis(g.d2, g.d1, u);
        movdc(g.d1, end, u, first_length);
    } else {
        leader_end(g.c, g.d1, 270, first_length, end);
    }
    stroke(g.d1, end, d.pen_word, drawn);
    if (straight_kind(d.kind)) {
        direction_or_x_axis(g.d1, g.d2, u);
        movdc(g.d2, end, u, second_length);
    } else {
        leader_end(g.c, g.d2, 90, second_length, end);
    }
    stroke(g.d2, end, d.pen_word, drawn);
    arrowheads(d, g, d.arrow_style, drawn);
}

// The value text into the plot file: a text record of the g-dimension's
// character size centred on the text point as the screen shows it (the
// run starts half its length to the left and half a character below),
// horizontal, in the item's pen and font.
void plot_value_text(const GdimItem &d, const double text_at[3], int *drawn) {
    double v[3], x = 0.0, y = 0.0;
    world_to_view(text_at, v);
    view_xy(v, &x, &y);
    x -= 0.5 * double(d.text.size()) * d.char_size;
    y -= 0.5 * d.char_size;
    const int move = 0;
    int moved = 0;
    move_draw_world(x, y, move, &moved);
    plot_put_text(d.text.c_str(), 1, int(d.text.size()), d.pen_word, d.char_size, 1.0, 0.0, d.font > 0 ? d.font : 1);
    *drawn = 1;
}

}  // namespace

extern "C" {

void gdim_arrow_point(const double a[3], const double b[3], const double reference[3], double out[3]) {
    double normal[3], to_reference[3], direction[3], to_b[3];
    int status = 0;
    plane_normal3(a, b, reference, normal, &status);
    direction_or_x_axis(a, reference, to_reference);
    vecpro(normal, to_reference, direction);
    direction_or_x_axis(a, b, to_b);
    double ten = 10;
    if (vec_dot(direction, to_b) < 0) ten = -10;
    movdc(a, out, direction, ten);
}

void gdim_arrowhead(const double tip[3], const double behind[3], const double side[3], double length, int style,
                    int pen_word, int *drawn) {
    if (style < 1 || style > 3) return;
    double u[3], w[3], base[3], barb1[3], barb2[3];
    direction_or_x_axis(tip, behind, u);
    direction_or_x_axis(side, tip, w);
    movdc(tip, base, u, length);
    const double spread = length * std::tan(15 * kPi / 180), back = -spread;
    movdc(base, barb1, w, spread);
    movdc(base, barb2, w, back);
    stroke(barb1, tip, pen_word, drawn);
    stroke(tip, barb2, pen_word, drawn);
    if (style != 1) stroke(barb2, barb1, pen_word, drawn);
}

int draw_gdimension(ItemRecord *item, int *drawn, int forced_pen) {
    if (!item || item->size < gl::fixed) return 1;
    GdimItem d;
    d.kind = item_int(item, gl::kind);
    if (d.kind != kGdimDistance && d.kind != kGdimAngle && d.kind != kGdimRadius && d.kind != kGdimProjection)
        return 1;
    if (submodel_nesting().depth > 0) {
        vel_printf("Cannot display GDIM in a non-expanded submodel.\n");
        return 1;
    }
    d.pen_word = item_pen_word(item, forced_pen);
    d.style = item_int(item, gl::mode1);
    d.arrow_style = item_int(item, gl::mode2);
    d.arrow = item_real(item, gl::arrow);
    d.char_size = item_real(item, gl::values);
    d.font = item_int(item, gl::font) / 256;

    GdimGeometry g;
    if (!evaluate_for_drawing(item, d.kind, &g)) {
        vel_printf("\nError in valuating a g-dimension\n");
        return 0;
    }
    const GdimGeometry evaluated = g;
    const double value = d.kind == kGdimAngle ? gdim_measured_value(d.kind, g.d1, g.p1, g.d2, g.p2)
                                              : gdim_measured_value(d.kind, g.d1, g.d2, g.p1, g.p2);
    int chars = 0;
    const char *text = item_text(item, &chars);
    const int precision = get_dimension_precision();
    d.text = gdim_expand_text(text ? text : "", chars, value, precision < 0 ? kDefaultDecimals : precision);

    double text_at[3];
    item_point(item, gl::text_pos, text_at);
    if (d.style == 1) {
        // Collinear arc points draw no arc; the rest is drawn all the same.
        dimension_line(item, d, &g, text_at, drawn);
        arrowheads(d, g, 1, drawn);
    } else if (d.style == 2 || d.style == 3) {
        if (d.style == 3) dimension_line(item, d, &g, text_at, drawn);
        leaders(d, g, drawn);
    }
    if (d.kind != kGdimRadius) {
        if (evaluated.l1 > 0) stroke(evaluated.d1, evaluated.p1, d.pen_word, drawn);
        if (evaluated.l2 > 0) stroke(evaluated.d2, evaluated.p2, d.pen_word, drawn);
    }
    if (!d.text.empty() && is_opengl_drawing()) {
        // An outline text kept with the item's object; the earlier text
        // of the item is forgotten first, since its value may have changed.
        int colour = 0, dash = 0, thickness = 0;
        unpack_pen_word(d.pen_word, &colour, &dash, &thickness);
        OGL_forgetTextObject(item->id);
        OGL_addOutlineText(d.font > 0 ? d.font : 1, text_at, d.text.c_str(), int(d.text.size()), colour,
                           d.char_size, 1.0, 0.0, item->id, item->data + gl::occurrence, 0);
        *drawn = 1;
    } else if (!d.text.empty()) {
        // The device text of the screen writes nothing into a plot file:
        // the value goes there as a text record of its own.
        if (display_state().plot_active) plot_value_text(d, text_at, drawn);
        if (display_state().plot_active && !display_state().screen_output) return 1;
        int x = 0, y = 0;
        text_position_to_pixel(text_at, &x, &y);
        int colour = 0, dash = 0, thickness = 0;
        unpack_pen_word(d.pen_word, &colour, &dash, &thickness);
        const int length = int(d.text.size()), slot = d.font > 0 ? d.font : 1;
        const double angle = 0, window_default = -2;
        device_text_out(d.text.c_str(), &length, &x, &y, &angle, &colour, &slot, &window_default,
                        &window_default);
        *drawn = 1;
    }
    return 1;
}

}  // extern "C"
