// The end of every drawing (flashc: the back buffer copied to the window,
// the cursor cross placed), the whole-window redraw, the highlighted
// redraw, the highlight pens and the words of the redraw loop.
#include <cstring>

#include "cmdlang/io/var_statements.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/labels.h"
#include "graphics/graphics_startup.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/viewports/viewport_view_block.h"
#include "graphics/viewports/viewports.h"
#include "graphics/views/point_markers.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

// Keeps the one process-wide set of redraw words, which the redraw loop and the blink reach
// through redraw_state(), and carries out the flush that ends a drawing. A flush reports a moved
// cursor point, decides from the hold, pending and flashing words whether it may go on, then runs
// the window layer's save_under hook and places the cross. The whole-window and highlighted
// redraws hand the walk over the model to redraw_items.
static RedrawState g_redraw;

RedrawState &redraw_state() { return g_redraw; }

void set_highlight_pens(int on) {
    // A repeated call must do nothing: a second switch-on would save the highlight pen as the
    // override colour, and the real one would be lost.
    if (on == g_redraw.highlight_pens) return;
    if (on) {
        g_redraw.saved_override = pen_state().override_colour;
        const int pen = view_block().highlight_options[0];
        // With no highlight pen set the override stays as it is, and switching off puts the same
        // value back.
        if (pen > 0) set_override_colour(&pen);
    } else {
        set_override_colour(&g_redraw.saved_override);
    }
    g_redraw.highlight_pens = on;
}

namespace {

// A moved cursor point is reported while the readout is on.
void cursor_readout() {
    RedrawState &rs = g_redraw;
    if (!display_state().screen_output || !rs.cursor_readout || messages_are_suppressed()) return;
    // The comparison is of raw bytes with no tolerance, so the smallest move counts as a new
    // point.
    if (std::memcmp(rs.cursor_point, rs.reported_point, sizeof rs.cursor_point) == 0) return;
    print_message_by_value(4, 46);
    print_point(rs.cursor_point);
    message_flush();
    std::memcpy(rs.reported_point, rs.cursor_point, sizeof rs.cursor_point);
}

// The cross at the cursor point's pixel when it lies in the view; hidden
// otherwise, the pixel kept as the last cursor request.
void place_cursor() {
    double v[3], near, far, x, y;
    world_to_view(g_redraw.cursor_point, v);
    // The second view coordinate is the depth here; the first and third are left to view_xy.
    if (view_depth_range(&near, &far) && (v[1] < near || v[1] > far)) {
        curoff();
        return;
    }
    view_xy(v, &x, &y);
    int px, py;
    window_to_pixel(x, y, &px, &py);
    const ViewParameters &vp = view_parameters();
    if (x >= vp.xmin && x <= vp.xmax && y >= vp.ymin && y <= vp.ymax) {
        cursho(&px, &py);
    } else {
        store_cursor_request(&px, &py);
        curoff();
    }
}

}  // namespace

void attach_redraw(void) {
    read_redraw_settings();
    // RETRIEVE of a whole variable file marks the point variables the way
    // the end of a redraw does.
    var_file_hooks().mark_point_variables = mark_all_point_variables;
}

void display_flush(int kind) {
    RedrawState &rs = g_redraw;
    const DisplayState &d = display_state();
    cursor_readout();
    // Kind 2 and a running blink skip the hold. With screen output on, a held flush returns unless
    // a refresh is pending: hold 1 and pending 1 lets one flush through, line by line clearing
    // pending, so the next one returns. With screen output off, either word stops the flush.
    if (kind != 2 && !rs.flashing) {
        if (!d.screen_output && (rs.refresh_hold || rs.refresh_pending)) {
            rs.refresh_pending = 0;
            return;
        }
        if (d.screen_output && rs.refresh_hold && !rs.refresh_pending) return;
    }
    // Cleared before the graphics test, so a pending refresh is used up even when nothing can be
    // shown.
    rs.refresh_pending = 0;
    if (!graphics_on() || d.graphics_output_off) return;
    const WindowLayerHooks &h = window_layer_hooks();
    if (!get_graphics_option_word() && kind != 4 && h.save_under) h.save_under();
    if (d.screen_output && !rs.cursor_held) place_cursor();
}

extern "C" {

void flashc(const int *kind) { display_flush(*kind); }

void redraw_screen(int) {
    if (display_state().viewports_on) {
        spage();
        const int all = -1;
        int status = 0;
        redraw_viewports(all, &status);
    } else {
        refresh_window_page(0, 0);
        const int kind = 9;
        redraw_items(kind, 0, 0, 0, "", 0);
    }
    const int flush = 1;
    display_flush(flush);
}

void redraw_highlighted(int full, int kind, int viewport, int arg1, int arg2, const char *context,
                        int *highlight_word) {
    const RedrawState &rs = g_redraw;
    if (!rs.highlight_redraw || !rs.highlight_pen_switch || !display_state().screen_output) return;
    if (full == 0) {
        refresh_window_page(1, 0);
        return;
    }
    set_highlight(1);
    *highlight_word = 1;
    // The word goes by value, so the caller's stays 1 even when an OpenGL window takes the redraw
    // over and zeroes its copy.
    redraw_items(kind, viewport, arg1, arg2, context, *highlight_word);
    set_highlight(0);
}

// Any non-zero mode makes redraw_pass show the display-mode picture instead of walking the items,
// except during a blink, under the highlight flag or for kind 3.
void set_redraw_suppressed(int mode) { g_redraw.display_mode = mode; }
int is_display_mode_set(void) { return g_redraw.display_mode != 0; }
void set_flashing(int flag) { g_redraw.flashing = flag ? 1 : 0; }
int is_flashing(void) { return g_redraw.flashing; }
int is_regenerating(void) { return g_redraw.regenerating; }
void set_refresh_pending(int flag) { g_redraw.refresh_pending = flag ? 1 : 0; }
void set_skip_pass_end(const int *flag) { g_redraw.skip_pass_end = *flag ? 1 : 0; }

void set_cursor_point(const double point[3]) {
    // The reported point is left alone, so the next flush sees the difference and reports the
    // move.
    std::memcpy(g_redraw.cursor_point, point, sizeof g_redraw.cursor_point);
    g_redraw.cursor_point_set = 1;
}

}  // extern "C"
