// set_view_box: the model box that the view frames, taken from a selection
// of items with the margin, from the window, from the caller or from a
// cloth's placement, made a cube on request and shown with dashed edges.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/view_operations.h"
#include "graphics/views/view_points.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/geometry/item_bbox.h"
#include "model/index/traversal.h"

namespace {

}  // namespace

void items_box_of_selection(int mode, double minimum[3], double maximum[3]) {
    if (mode == 5)
        items_box(written_items(5, 0, ""), minimum, maximum);
    else
        items_bbox(mode, 0, "", minimum, maximum);
}

// An axis left thinner than 1e-4 gets 25 on each side.
void view_box_of_selection(int mode, double minimum[3], double maximum[3]) {
    items_box_of_selection(mode, minimum, maximum);
    const double m = view_ops_state().margin;
    for (int i = 0; i < 3; ++i) {
        const double extent = maximum[i] - minimum[i];
        const double widen = m < 0.0 ? -m * 0.01 * extent : m;
        minimum[i] -= widen;
        maximum[i] += widen;
        if (extent + widen < 1e-4) {
            minimum[i] -= 25.0;
            maximum[i] += 25.0;
        }
    }
}

namespace {

// Every axis ordered and an axis thinner than 1e-14 widened by 25 each side.
void order_box(double minimum[3], double maximum[3]) {
    for (int i = 0; i < 3; ++i) {
        if (minimum[i] > maximum[i]) std::swap(minimum[i], maximum[i]);
        if (maximum[i] - minimum[i] < 1e-14) {
            minimum[i] -= 25.0;
            maximum[i] += 25.0;
        }
    }
}

// The window limits taken back into the model at the depths of the present
// box; refused (false) in a perspective view.
bool window_box(double minimum[3], double maximum[3]) {
    if (view_state().is_3d) {
        print_message_by_value(4, 47);
        set_iferr(2);
        return false;
    }
    const ViewParameters &v = view_parameters();
    for (int i = 0; i < 3; ++i) {
        minimum[i] = 1e300;
        maximum[i] = -1e300;
    }
    const double us[2] = {v.xmin, v.xmax}, vs[2] = {v.ymin, v.ymax};
    for (double u : us)
        for (double w : vs) box_of_window_corner(u, w, minimum, maximum);
    return minimum[0] <= maximum[0];
}

// The placement rectangle of a cloth (0: the last one); false leaves the
// box as it is.
bool cloth_box(double number, double minimum[3], double maximum[3]) {
    const DisplayHooks &h = display_hooks();
    const int count = h.cloth_count ? h.cloth_count() : 0;
    const int n = number == 0.0 ? count : int(number);
    double origin[2], size[2];
    int plane = 0;
    if (n < 1 || n > count || !h.cloth_placement || !h.cloth_placement(n, origin, size, &plane)) return false;
    int first = 0, second = 1, flat = 2;
    if (plane == 2) second = 2, flat = 1;
    if (plane == 3) first = 1, second = 2, flat = 0;
    double current[3];
    smt_vec_get_cc(current);
    minimum[first] = origin[0];
    maximum[first] = origin[0] + size[0];
    minimum[second] = origin[1];
    maximum[second] = origin[1] + size[1];
    minimum[flat] = maximum[flat] = current[flat];
    return true;
}

void make_cube(double minimum[3], double maximum[3]) {
    double half = 0.0;
    for (int i = 0; i < 3; ++i) half = std::max(half, (maximum[i] - minimum[i]) / 2.0);
    for (int i = 0; i < 3; ++i) {
        const double centre = (minimum[i] + maximum[i]) / 2.0;
        minimum[i] = centre - half;
        maximum[i] = centre + half;
    }
}

// The segment from the pen position to p in short dashes of the current pen.
void draw_dashed_ray(const double p[3]) {
    int pen = 0;
    get_current_colour(&pen);
    const int dash = 1, thickness = 0;
    int word = 0, drawn = 0;
    word = pack_pen_word(pen, dash, thickness);
    world_move_draw(p, word, &drawn);
}

void move_to(const double p[3]) {
    int drawn = 0;
    world_move_draw(p, 0, &drawn);
}

// The box's edges: the rectangle of each z level and the four verticals.
void show_box() {
    const DisplayState &d = display_state();
    if (!d.auto_clear || d.plot_active || d.graphics_output_off) return;
    const double *lo = view_state().box_min, *hi = view_state().box_max;
    set_polyline_buffering(1);
    const double xs[4] = {lo[0], hi[0], hi[0], lo[0]}, ys[4] = {lo[1], lo[1], hi[1], hi[1]};
    for (double z : {lo[2], hi[2]}) {
        const double start[3] = {xs[0], ys[0], z};
        move_to(start);
        for (int k = 1; k <= 4; ++k) {
            const double p[3] = {xs[k % 4], ys[k % 4], z};
            draw_dashed_ray(p);
        }
    }
    for (int k = 0; k < 4; ++k) {
        const double bottom[3] = {xs[k], ys[k], lo[2]}, top[3] = {xs[k], ys[k], hi[2]};
        move_to(bottom);
        draw_dashed_ray(top);
    }
    set_polyline_buffering(0);
    const int kind = 1;
    display_flush(kind);
}

void print_present_box() {
    print_message_by_value(4, 30);
    print_point(view_state().box_max);
    print_point(view_state().box_min);
    message_flush();
}

}  // namespace

extern "C" {

void set_view_box(int kind, int cube_switch, const double box[6]) {
    double current[3];
    smt_vec_get_cc(current);
    ViewState &s = view_state();
    double minimum[3], maximum[3];
    std::memcpy(minimum, s.box_min, sizeof minimum);
    std::memcpy(maximum, s.box_max, sizeof maximum);
    bool set = true;
    switch (kind) {
    case 2: view_box_of_selection(5, minimum, maximum); break;
    case 3: view_box_of_selection(3, minimum, maximum); break;
    case 6: view_box_of_selection(9, minimum, maximum); break;
    case 4:
        set = window_box(minimum, maximum);
        if (set) order_box(minimum, maximum);
        break;
    case 5:
        std::memcpy(minimum, box, 3 * sizeof(double));
        std::memcpy(maximum, box + 3, 3 * sizeof(double));
        order_box(minimum, maximum);
        break;
    case 7:
        set = cloth_box(box[0], minimum, maximum);
        if (set) order_box(minimum, maximum);
        break;
    case 8:
        view_ops_state().box_lock = 1;
        view_ops_state().view_changed = 1;
        return;
    case 9: view_ops_state().box_lock = 0; return;
    default:
        set = false;
        print_present_box();
        break;
    }
    if (set) {
        if (cube_switch) make_cube(minimum, maximum);
        set_view_model_box(minimum, maximum);
        show_box();
    } else if (kind != 4 && kind != 7) {
        show_box();
    }
    smt_vec_set_cc(current);
}

}  // extern "C"
