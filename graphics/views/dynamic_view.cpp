// The dynamic view loop and its command front.
#include "graphics/views/dynamic_view.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "graphics/display_hooks.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/views/view_operations.h"
#include "graphics/window_layer.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/geometry/item_bbox.h"

namespace {

DynamicViewHooks g_hooks;
DragHandlers g_drag;

// The step of the loop: a thousandth of the diagonal of all items' box.
void update_step() {
    ViewOpsState &s = view_ops_state();
    if (!ogl_state().stack_modified && s.step_value >= 0.0) return;
    double lo[3], hi[3];
    items_bbox(9, 0, "", lo, hi);
    s.step_value = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                             (hi[2] - lo[2]) * (hi[2] - lo[2])) / 1000.0;
}

bool hooks_ready(int mode) {
    const DynamicViewHooks &h = g_hooks;
    const char *missing = nullptr;
    if (!h.read_locator) missing = "locator input";
    else if (mode == 1 && !h.pan) missing = "mouse pan";
    else if (mode == 2 && !h.zoom) missing = "mouse zoom";
    else if (mode == 3 && !h.orbit) missing = "mouse orbit";
    else if (mode >= 4 && !h.last_pointer) missing = "pointer position";
    else if (mode == 4 && !g_drag.first) missing = "first drag handler";
    else if ((mode == 5 || mode == 7) && !g_drag.second) missing = "second drag handler";
    else if ((mode == 6 || mode == 7) && !g_drag.third) missing = "third drag handler";
    if (!missing) return true;
    display_service_missing(missing);
    set_iferr(3);
    return false;
}

// A box's centre.
void centre_of(const double lo[3], const double hi[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = (lo[i] + hi[i]) / 2.0;
}

// The centre of the box set_view_box of that kind gives; the model box of
// the view is put back afterwards.
void centre_of_view_box_kind(int kind, double out[3]) {
    ViewState &s = view_state();
    double lo[3], hi[3];
    std::memcpy(lo, s.box_min, sizeof lo);
    std::memcpy(hi, s.box_max, sizeof hi);
    const double unused[6] = {};
    set_view_box(kind, 0, unused);
    centre_of(s.box_min, s.box_max, out);
    set_view_model_box(lo, hi);
}

// One drag step from (x0, y0) to (x, y) (pixels, y downward). The third
// handler works with y upward, so its move is the upward move.
void drag_step(int mode, int x, int y, int x0, int y0) {
    const int dx = x - x0;
    if (mode == 4) return g_drag.first(x, y, dx, y - y0);
    if (mode == 5) return g_drag.second(x, y, dx, y - y0);
    const WindowExtent &e = window_extent();
    const int up = (e.ymax - e.ymin) - y, dup = y0 - y;
    if (mode == 7) {
        // The second handler may move the current point; the third
        // handler sees it as it was.
        double current[3];
        smt_vec_get_cc(current);
        g_drag.second(x, up, dx, dup);
        smt_vec_set_cc(current);
    }
    g_drag.third(x, up, dx, dup);
}

// The end of a drag: the code that ended it becomes the current event; when
// the locator gave up, the final position is recorded as a release and the
// drag's end handler reads the code that follows.
void end_drag(int end, int x, int y) {
    g_drag.last_code = end;
    if (end == -2) {
        if (g_hooks.record_button_event) g_hooks.record_button_event(x, y, 5);
        if (g_drag.end) end = g_drag.end(x, y);
    }
    if (end != -2 && g_hooks.set_event_code) g_hooks.set_event_code(end);
}

}  // namespace

DynamicViewHooks &dynamic_view_hooks() { return g_hooks; }
DragHandlers &drag_handlers() { return g_drag; }

extern "C" {

void dynamic_view(const int *record) {
    const int mode = record[0];
    if (!window_layer_words().graphics_available) return;
    if (mode < 1 || mode > 7 || !hooks_ready(mode)) return;
    update_step();
    const WindowExtent &e = window_extent();
    int x0 = (e.xmin + e.xmax) / 2, y0 = (e.ymin + e.ymax) / 2;
    if (mode >= 4) g_hooks.last_pointer(&x0, &y0);
    int end = 0;
    for (;;) {
        int x = x0, y = y0, code = 0;
        if (!g_hooks.read_locator(&x, &y, &code)) {
            end = -2;
            break;
        }
        if (code != 0) {
            end = code;
            break;
        }
        const int dx = x - x0, dy = y - y0;
        if (mode == 1 && (dx || dy)) g_hooks.pan(x0, y0, x, y);
        if (mode == 2 && dy) g_hooks.zoom(x, y, std::abs(dy), dy > 0 ? 1 : 0);
        if (mode == 3 && (dx || dy)) g_hooks.orbit(dx, dy);
        if (mode >= 4 && (dx || dy)) drag_step(mode, x, y, x0, y0);
        if (g_hooks.stop_poll_timer) g_hooks.stop_poll_timer();
        x0 = x;
        y0 = y;
    }
    if (mode >= 4) end_drag(end, x0, y0);
    else if (end != -2 && g_hooks.set_event_code) g_hooks.set_event_code(end);
}

void dynamic_view_command(const int *mode, const int *centre_kind, const int *record) {
    RedrawState &rs = redraw_state();
    const bool took_hold = !rs.cursor_held;
    if (took_hold) {
        const int hold = 0;
        set_refresh_mode(hold);
    }
    int loop[1] = {*mode == 1 ? 2 : *mode == 2 ? 1 : 3};
    bool run = *mode >= 1 && *mode <= 3;
    if (*mode == 3) {
        if (!view_state().is_3d && view_state().view_kind != 11) {
            print_message_by_value(4, 44);
            set_iferr(2);
            run = false;
        } else {
            double centre[3];
            switch (*centre_kind) {
            case 2: centre_of_view_box_kind(6, centre); break;
            case 3: smt_vec_get_cc(centre); break;
            case 4: centre_of_view_box_kind(3, centre); break;
            default: centre_of(view_state().box_min, view_state().box_max, centre); break;
            }
            const int look = 9, no = 0, pixel = 0;
            set_iferr(0);
            set_view_parameter(look, no, centre, pixel);
            run = get_iferr() == 0;
        }
    }
    (void)record;
    if (run) {
        dynamic_view(loop);
        view_block().drawing_mode = 999;
    }
    if (took_hold) {
        const int release = 1;
        set_refresh_mode(release);
    }
}

}  // extern "C"
