// The small view operations: a world point's pixel (exported as
// convertwc2sc), the cursor moved onto a world point, the selection shown
// highlighted, the page size, the cursor hold of set_refresh_mode and the
// work planes of viewports.
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/view_operations.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/index/index_counts.h"

extern "C" {

int convertwc2sc(const double point[3], int *px, int *py) {
    double v[3];
    world_to_view(point, v);
    // The perspective step changes v in place, so it comes between the view transform and the
    // pixel mapping. Parallel views use x and z of the view point as they are. The result is that
    // of window_to_pixel.
    if (view_state().is_3d) perspective_xy(v);
    return window_to_pixel(v[0], v[2], px, py);
}

void move_cursor_to_point(const double point[3], const int *flag) {
    int px = 0, py = 0;
    convertwc2sc(point, &px, &py);
    // The request is set before cursho is called, so that it holds for this move. A null flag
    // counts as 0.
    if (flag && *flag) view_ops_state().take_current_cursor = 1;
    cursho(&px, &py);
}

void highlight_selection(void) {
    // The command language's current point is saved and set again at the end, so showing the
    // selection does not move it.
    double current[3];
    smt_vec_get_cc(current);
    const int selection = 3;
    if (is_opengl_drawing()) {
        const int count = 0, pen = 0;
        const double none[3] = {0, 0, 0};
        // OpenGL windows flash the selection, without an item list or a shift. Other windows
        // redraw it highlighted, and only when the index has partitions at all.
        flash_items(selection, count, nullptr, none, none, pen);
    } else if (index_count_by_name("PARTITION") > 0) {
        int highlight = 1;
        redraw_highlighted(1, selection, 0, 0, 0, "", &highlight);
    }
    smt_vec_set_cc(current);
}

int get_page_size(double record[3]) {
    int rect[4];
    get_live_pixel_rectangle(rect);
    // The rectangle holds both x limits and then both y limits: 0, 800, 0, 600 gives a width of
    // 800 and a height of 600. The height is also the return value.
    record[0] = rect[1] - rect[0];
    record[1] = rect[3] - rect[2];
    record[2] = view_parameters().pixels_per_unit;
    return rect[3] - rect[2];
}

void set_refresh_mode(int flag) {
    if (flag == 1) {
        // The hold is released before the flush. Values other than 0 and 1 change nothing.
        redraw_state().cursor_held = 0;
        const int kind = 0;
        display_flush(kind);
    } else if (flag == 0) {
        redraw_state().cursor_held = 1;
        curoff();
    }
}

void define_viewport_work_plane(const int *n, const int *flag, const double a[3], const double b[3]) {
    if (*n < 1 || *n > 10) {
        set_iferr(2);
        return;
    }
    // For unit vectors this refuses directions within about 2.6 degrees of each other, or of
    // opposite, since these fix no plane. Both tests come before the entry is touched, so a
    // refused call leaves the old plane in force.
    if (std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) > 0.999) {
        print_message_by_value(1, 31);
        set_iferr(2);
        return;
    }
    ViewportWorkPlane &p = viewport_work_plane_entry(*n);
    // The flag is stored with its sign turned: 1 becomes -1.
    p.input_flag = -*flag;
    p.defined = 1;
    std::memcpy(p.axes, a, 3 * sizeof(double));
    std::memcpy(p.axes + 3, b, 3 * sizeof(double));
}

// Only viewports 1 and 2 go back to the default entry; reset_work_plane_points does the same for
// all ten.
void reset_viewport_work_planes(void) {
    viewport_work_plane_entry(1) = ViewportWorkPlane();
    viewport_work_plane_entry(2) = ViewportWorkPlane();
}

void reset_work_plane_points(void) {
    for (int n = 1; n <= 10; ++n) viewport_work_plane_entry(n) = ViewportWorkPlane();
}

}  // extern "C"
