// The display statements' view operations, each handed to the display
// pipeline.
#include "commands/display/view_requests.h"

#include <algorithm>

#include "graphics/views/dynamic_view.h"
#include "graphics/views/view_operations.h"

void view_set_parameter(int kind, int mode, const double *value) {
    const double none[3] = {0, 0, 0};
    const int pixel = 0;
    set_view_parameter(kind, mode, value ? value : none, pixel);
}

void view_zoom_window(int kind, int mode, int input, int output, double horizontal, double vertical) {
    // Blow-up and shrink zoom in and out by a rectangle the user draws
    // (mode: the background or the partition is drawn again); pan steps the
    // window by its offsets, fractions of the window, or by two points the
    // user gives.
    const int switch_word = kind == 3 ? (mode == 1 ? 1 : 0) : mode;
    zoom_by_rectangle(&kind, &switch_word, &input, &output, &horizontal, &vertical);
}

void view_box_request(int kind, int cube, const double data[6]) {
    const double none[6] = {0, 0, 0, 0, 0, 0};
    set_view_box(kind, cube, data ? data : none);
}

void view_interactive(int kind, int object) {
    // Magnify zooms, scroll pans and spin orbits about the object's centre
    // while the pointer moves, until a click ends it.
    const int record[1] = {0};
    dynamic_view_command(&kind, &object, record);
}

namespace {

bool has_length(const double *v) { return v && (v[0] != 0 || v[1] != 0 || v[2] != 0); }

}  // namespace

void view_set_rotated(int window, int off, const double *x_axis, const double *y_axis) {
    // The rotated view of a window is its work plane. Axes left out (the
    // origin) only switch it: the plane keeps the axes it has, and a window
    // without a plane gets none.
    if (window >= 1 && window <= 10 && (!has_length(x_axis) || !has_length(y_axis))) {
        ViewportWorkPlane &p = viewport_work_plane_entry(window);
        if (!p.defined) {
            p.input_flag = -off;
            return;
        }
        double axes[6];
        std::copy(p.axes, p.axes + 6, axes);
        define_viewport_work_plane(&window, &off, axes, axes + 3);
        return;
    }
    const double origin[3] = {0, 0, 0};
    define_viewport_work_plane(&window, &off, x_axis ? x_axis : origin, y_axis ? y_axis : origin);
}
